/*
 * Cuts an SVG drawing into one picture for each top-level group. The hidden groups are first made
 * visible, then the drawing's viewBox is widened so that parts may reach beyond its edges, and
 * each group is drawn alone on a sheet of that wider size and cropped to its ink. Three coordinate
 * systems meet here: the viewBox, pixels on the sheet, and the figure's units from its centre.
 * Shares of the box `whole` carry a place from one to another.
 */
#include "tools/baker/figures/cutout.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "tools/baker/art/svg.h"
#include "tools/baker/art/svg_source.h"

namespace tolvo::baker {
namespace {

/// How many times the drawing's longer side a hidden part may reach beyond it.
constexpr double kReach = 1.25;

struct Group {
    std::string id;
    bool isHidden = false;
};

Bounds viewBoxOf(const Place& place, pugi::xml_node root) {
    std::istringstream numbers(root.attribute("viewBox").value());
    Vec2 corner;
    Size size;
    numbers >> corner.x >> corner.y >> size.width >> size.height;
    // Reading stops at anything but white space between the numbers, so a viewBox written with
    // commas fails here as a missing one does.
    place.require(!numbers.fail(), "the drawing needs a viewBox");
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

/// Lists the top-level groups, and makes the hidden ones visible.
std::vector<Group> revealGroups(const Place& place, pugi::xml_node root) {
    std::vector<Group> groups;
    for (pugi::xml_node child : root.children()) {
        const std::string_view tag = child.name();
        if (tag == "defs") continue;
        place.require(tag == "g" && child.attribute("id"), "a <{}> lies outside the named groups", tag);
        // remove_attribute tells whether there was such an attribute, so a group counts as hidden
        // by having `display` at all, whatever its value.
        groups.push_back({child.attribute("id").value(), child.remove_attribute("display")});
    }
    return groups;
}

/// Shades and half-clear shapes are cut off at the viewBox, so it grows to hold all that a part may reach.
void widen(pugi::xml_node root, const Bounds& viewBox, Size pixels) {
    // Appending does not replace an attribute of the same name, so the old ones go first.
    for (const char* name : {"viewBox", "width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", viewBox.xMin, viewBox.yMin, viewBox.width(), viewBox.height()).c_str();
    root.append_attribute("width") = pixels.width;
    root.append_attribute("height") = pixels.height;
    // Rounding to whole pixels can change the proportions a little; without this the drawing would
    // be fitted inside with a border, and the parts would shift.
    root.append_attribute("preserveAspectRatio") = "none";
}

Svg toSvg(Content& content, const std::string& file, const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text);
    return Svg::fromText(content, file, text.str());
}

}  // namespace

const Part* Cutout::find(const std::string& name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? nullptr : &*found;
}

Cutout cutOut(Content& content, const std::string& file, std::optional<Size> size, double density) {
    const Place place{file};
    pugi::xml_document document;
    document.load_string(expandSvg(content, file, content.read(file), {}).c_str());
    const Bounds viewBox = viewBoxOf(place, document.document_element());
    const std::vector<Group> groups = revealGroups(place, document.document_element());

    // The drawing's own size must be read before widen() replaces its width and height.
    const Size units = size ? *size : toSvg(content, file, document).size();
    const Size pixels{std::round(units.width * density), std::round(units.height * density)};
    // With 100 by 40 units at density 2, the drawing has 200 by 80 pixels and the margin is 250,
    // so `whole` runs from 250 to 450 across.
    const double margin = std::ceil(kReach * std::max(pixels.width, pixels.height));
    const Bounds whole{margin, margin, margin + pixels.width, margin + pixels.height};
    const Bounds reach = whole.grown(margin);
    widen(document.document_element(), viewBox.at(whole.shareOf(reach)), reach.size());
    const Svg svg = toSvg(content, file, document);

    Cutout cutout{.center = viewBox.center(),
                  .scale = {units.width / viewBox.width(), units.height / viewBox.height()}};
    const auto rearmost = std::ranges::find(groups, false, &Group::isHidden);
    place.require(rearmost != groups.end(), "the drawing shows nothing");
    for (const Group& group : groups) {
        Picture sheet(reach.size());
        svg.draw(sheet, reach, group.id);
        // Compared by address, as the exemption from cropping to ink is for this one group.
        const Bounds ink = &group == &*rearmost ? whole : sheet.inkBounds();
        place.require(!ink.isNone(), "the part '{}' is empty", group.id);
        // Ink over the left half of `whole` has the share 0 to 0.5, which in a figure 100 units
        // wide becomes a box from -50 to 0.
        cutout.parts.push_back(
            {group.id, group.isHidden, sheet.cropped(ink), Bounds::around({}, units).at(whole.shareOf(ink))});
    }
    return cutout;
}

}  // namespace tolvo::baker
