/*
 * Cuts a craft figure's drawing into parts and makes the pictures and JSON layouts that show them.
 * `cutCraftParts` draws each named group alone at full size and notes its centre in the layout;
 * `variantsOf`, `craftSkeleton` and `cuttingRing` all work from the parts it returns. Layout
 * positions have y down and the JSON has y up, so the writers negate y, and `composeFigure`, which
 * puts a figure together from its skeleton, turns it back. Slot names are chains of keys and
 * values joined by '_', a form that the checks on part names and settings keep intact.
 */
#include "tools/baker/craft/craft_figure.h"

#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "tools/baker/art/svg.h"
#include "tools/baker/art/svg_source.h"
#include "tools/baker/craft/silhouette.h"

namespace tolvo::baker {
namespace {

using nlohmann::json;

constexpr std::uint32_t kWhite = 0xffffffffU;
constexpr std::uint32_t kBlack = 0xff000000U;
constexpr std::uint32_t kInk = 0xff2f3547U;
/// The line along the middle of the thick edge: a soft grey that a tint darkens with the rest.
constexpr std::uint32_t kEdgeLine = 0xffc9c3b6U;

constexpr double kRingWidth = 10;      ///< of the thin outline, at full size (4 units of the layout)
constexpr double kEdgeHalfWidth = 15;  ///< of the thick edge's band, on each side of the edge
constexpr double kEdgeLineHalfWidth = 3;
constexpr double kTrackHalfWidth = 44;  ///< the track's brush is 24 units across its middle
constexpr int kShadowBlur = 7;
constexpr double kShadowAlpha = 0.35;
constexpr int kRingPoints = 48;
// Where a row of frames wraps. A single frame that is wider still gets its place, and widens the
// sheet.
constexpr int kSheetWidth = 2048;
constexpr int kFramePadding = 2;

double rounded(double value) {
    // Adding 0.0 turns a negative zero, as from negating a 0 or rounding -0.0002, into a plain 0
    // for the JSON.
    return std::round(value * 1000) / 1000 + 0.0;
}

Vec2 viewBoxCorner(const Place& place, const std::string& expanded) {
    pugi::xml_document document;
    document.load_string(expanded.c_str());
    // Only the first two numbers are read, and they must be parted by blanks: a comma makes the
    // second one fail.
    std::istringstream numbers(document.document_element().attribute("viewBox").value());
    Vec2 corner;
    numbers >> corner.x >> corner.y;
    place.require(!numbers.fail(), "the drawing needs a viewBox");
    return corner;
}

/// The box around the ink, in whole pixels, grown evenly to a multiple of kPartStep.
Bounds partBox(const Bounds& ink) {
    const auto span = [](double from, double to) {
        const double low = std::floor(from);
        // Ink from 3.2 to 10.1 gives low 3 and length 8, which grows to 10. Half of the 2 spare
        // pixels goes in front, so the span is 2 to 12. Of an odd spare, the larger half goes
        // behind.
        const double length = std::ceil(to) - low;
        const double whole = std::ceil(length / kPartStep) * kPartStep;
        const double start = low - std::floor((whole - length) / 2);
        return std::pair{start, start + whole};
    };
    const auto [xMin, xMax] = span(ink.xMin, ink.xMax);
    const auto [yMin, yMax] = span(ink.yMin, ink.yMax);
    return {xMin, yMin, xMax, yMax};
}

/// A quarter turn clockwise on the screen: the top left corner goes to the top right.
Picture turnedClockwise(const Picture& picture) {
    Picture result(picture.height(), picture.width());
    const auto from = picture.pixels();
    const auto to = result.pixels();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Row y becomes column height - 1 - y. In a picture 3 wide and 2 high, the top right
            // pixel (2, 0) lands at column 1 of row 2, the bottom right.
            to[x * result.width() + (picture.height() - 1 - y)] = from[y * picture.width() + x];
        }
    }
    return result;
}

// How strongly a band covers a pixel, fading over one pixel at its rim: with a half width of 15 it
// is 1 at 14.5 from the middle, 0.5 at 15 and 0 at 15.5. The result is not clamped, so it passes 1
// further in and is negative further out.
double band(double distance, double middle, double halfWidth) {
    return halfWidth + 0.5 - std::abs(distance - middle);
}

}  // namespace

std::vector<CraftPart> cutCraftParts(Content& content, const std::string& drawing, const std::vector<Line>& lines) {
    const Place place{drawing};
    const std::string expanded = expandSvg(content, drawing, content.read(drawing), {});
    const Vec2 corner = viewBoxCorner(place, expanded);
    const Svg svg = Svg::fromText(content, drawing, expanded);
    std::vector<CraftPart> parts;
    for (const Line& line : lines) {
        line.require(line.words.size() == 2 || line.words.size() == 3, "expected: part NAME [SETTINGS]");
        line.allowOptions({"turned"});
        const std::string& name = line.word(1);
        // An extra '_' would shift the pairs of key and value in the slot name.
        line.require(name.find('_') == std::string::npos, "a part's name has no '_', which parts its settings");
        line.require(svg.has(name), "the drawing has no group '{}'", name);
        line.require(std::ranges::find(parts, name, &CraftPart::name) == parts.end(), "a second part '{}'", name);
        const std::string settings = line.words.size() == 3 ? line.word(2) : "";
        // Splitting an empty text gives one piece, an odd count, so a part without settings needs
        // its own exception.
        line.require(split(settings, '_').size() % 2 == 0 || settings.empty(),
                     "settings come in pairs of a key and a value");
        line.require(line.number("turned", 0) == 0 || line.number("turned", 0) == 90, "a part is turned by 90 or not");

        // The sheet is as large as the whole drawing, so the ink's place on it is also the part's
        // place in the drawing.
        Picture sheet(svg.size() * kCraftScale);
        svg.draw(sheet, sheet.bounds(), name);
        const Bounds ink = sheet.inkBounds();
        line.require(!ink.isNone(), "the part '{}' is empty", name);
        const Bounds box = partBox(ink);
        CraftPart part{.name = name, .settings = settings, .isTurned = line.number("turned", 0) == 90};
        // Turning swaps width and height but leaves the centre alone, so the centre can be taken
        // from the box as drawn.
        part.full = part.isTurned ? turnedClockwise(sheet.cropped(box)) : sheet.cropped(box);
        // From sheet pixels to layout units: a box from 100 to 200 has its middle at 150, which is
        // 60 units, and a viewBox that starts at -300 puts it at -240.
        part.center = box.center() * (1 / kCraftScale) + corner;
        parts.push_back(std::move(part));
    }
    return parts;
}

PartVariants variantsOf(const CraftPart& part) {
    // The shape is prepared with the margin of the widest variant, the track mask; the others
    // reach less far out.
    const Silhouette shape(part.full, kTrackGrow);
    PartVariants variants{
        .small = part.full.resized(part.layoutSize()),
        .mask = shape.paint(
            0, kWhite, [&](int x, int y) { return shape.coverage(x, y); }, kBlack),
        .outline = shape.paint(0, kWhite,
                               [&](int x, int y) {
                                   // Distances are negative inside the shape. The factor is 1 down
                                   // to 9.5 pixels below the edge, 0.5 at 10 and 0 from 10.5 on,
                                   // while the coverage cuts the ring off at the outside.
                                   return shape.coverage(x, y) *
                                          std::clamp(shape.distance(x, y) + kRingWidth + 0.5, 0.0, 1.0);
                               }),
        .edge = Picture(1, 1),
        .trackMask = shape.paint(
            kTrackGrow, kWhite, [&](int x, int y) { return band(shape.distance(x, y), 0, kTrackHalfWidth); }, kBlack),
        .shadow = Picture(1, 1)};

    // The thick edge: a white band across the edge, with a soft line along its middle.
    const Picture band30 =
        shape.paint(kEdgeGrow, kWhite, [&](int x, int y) { return band(shape.distance(x, y), 0, kEdgeHalfWidth); });
    variants.edge = Picture(band30.size());
    {
        // Only the alpha of the first picture, its top byte, is kept. The colour is mixed afresh
        // between white and the line's grey and then premultiplied, so the line leaves the band's
        // fading rims as they are.
        const auto from = band30.pixels();
        const auto to = variants.edge.pixels();
        for (int y = 0; y < band30.height(); ++y) {
            for (int x = 0; x < band30.width(); ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * band30.width() + x;
                const double alpha = (from[i] >> 24) / 255.0;
                // The band's picture begins 24 pixels before the part on both axes, so its pixel
                // (24, 24) is the part's (0, 0), from which distances are asked.
                const double line =
                    std::clamp(band(shape.distance(x - kEdgeGrow, y - kEdgeGrow), 0, kEdgeLineHalfWidth), 0.0, 1.0);
                to[i] = premultiplied(mixed(kWhite, kEdgeLine, line), alpha);
            }
        }
    }

    // The blurred values and the shadow picture must grow by the same amount, because one index
    // runs through both.
    const std::vector<double> soft = shape.blurredCoverage(kEdgeGrow, kShadowBlur);
    variants.shadow = Picture(part.full.width() + 2 * kEdgeGrow, part.full.height() + 2 * kEdgeGrow);
    const auto shadow = variants.shadow.pixels();
    for (std::size_t i = 0; i < shadow.size(); ++i) shadow[i] = premultiplied(kInk, soft[i] * kShadowAlpha);
    return variants;
}

// The order of `parts` becomes the order of the slots, in which `composeFigure` draws, so a later
// part lies over an earlier one. Width and height are those of the picture as it ships, before its
// attachment turns it.
json craftSkeleton(const std::vector<CraftPart>& parts) {
    json document{{"bones", json::array({{{"name", "root"}}})}, {"slots", json::array()}};
    for (const CraftPart& part : parts) {
        const Size size = part.layoutSize();
        document["slots"].push_back({{"name", part.slotName()}, {"bone", "root"}, {"attachment", part.name}});
        json attachment{{"x", rounded(part.center.x)},
                        {"y", rounded(-part.center.y)},
                        {"width", rounded(size.width)},
                        {"height", rounded(size.height)}};
        // The file counts rotation anticlockwise, so 90 undoes the clockwise turn made when the
        // part was cut.
        if (part.isTurned) attachment["rotation"] = 90;
        document["skins"]["default"][part.slotName()][part.name] = attachment;
    }
    // The craft reads only the setup pose; shown on its own, the figure breathes.
    const json ease = json::array({0.36, 0, 0.64, 1});
    // The first and last keys both leave out x and y, so the loop ends on the scale it began with,
    // having grown wider and flatter at 0.8.
    document["animations"]["idle"]["bones"]["root"]["scale"] = json::array(
        {{{"time", 0}, {"curve", ease}}, {{"time", 0.8}, {"x", 1.03}, {"y", 0.97}, {"curve", ease}}, {{"time", 1.6}}});
    return document;
}

json materialLayout(const std::vector<MaterialSheet>& sheets) {
    json document{{"bones", json::array({{{"name", "root"}}})}, {"slots", json::array()}};
    for (const MaterialSheet& sheet : sheets) {
        const std::string slot = fmt::format("name_{}_color_{}_fruit_{}", sheet.name, sheet.colour, sheet.fruit);
        document["slots"].push_back({{"name", slot}, {"bone", "root"}, {"attachment", sheet.name}});
        // Both y and the turn change sign: a sheet turned 15 degrees clockwise gets the rotation
        // -15.
        document["skins"]["default"][slot][sheet.name] = {{"x", rounded(sheet.at.x)},
                                                          {"y", rounded(-sheet.at.y)},
                                                          {"rotation", rounded(-sheet.turn)},
                                                          {"width", kSheetSize.width},
                                                          {"height", kSheetSize.height}};
    }
    return document;
}

// The ring follows the picture as it ships, so that of a turned part lies on its side too.
std::vector<Vec2> cuttingRing(const CraftPart& part) {
    return ringAround(part.full, kRingPoints);
}

void writeFrameSheet(Job& job, const std::string& path, const std::vector<std::pair<std::string, Picture>>& frames) {
    std::vector<Bounds> places;
    Vec2 next{kFramePadding, kFramePadding};
    double bottom = 0;
    for (const auto& [name, picture] : frames) {
        // Frames fill rows from the left, and a new row starts below the lowest frame so far. With
        // frames 1000 wide, the first stands at x = 2 and the second at 1004, ending at 2004; the
        // third would start at 2006 and wraps.
        if (next.x + picture.width() + kFramePadding > kSheetWidth) next = {kFramePadding, bottom + kFramePadding};
        places.push_back(Bounds::between(next, next + Vec2{picture.size().width, picture.size().height}));
        bottom = std::max(bottom, places.back().yMax);
        next.x += picture.width() + kFramePadding;
    }
    // Starting from one pixel at the origin gives an empty list a valid sheet, and keeps the
    // places equal to the sheet's own pixels. Growing each place leaves the padding at the right
    // and bottom rims too.
    Bounds used{0, 0, 1, 1};
    for (const Bounds& place : places) used.include(place.grown(kFramePadding));
    Picture sheet(used.size());
    auto table = json::array();
    auto numbers = json::object();
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Bounds& place = places[index];
        sheet.draw(frames[index].second, place);
        table.push_back({{"x", std::lround(place.xMin)},
                         {"y", std::lround(place.yMin)},
                         {"width", std::lround(place.width())},
                         {"height", std::lround(place.height())}});
        // Names map to numbers counted from 1, while the table's entries count from 0. A name
        // given twice keeps its last number.
        numbers[frames[index].first] = index + 1;
    }
    writePng(job, path + ".png", sheet);
    job.writeJson(
        path + ".json",
        {{"sheet", {{"frames", table}, {"sheetContentWidth", sheet.width()}, {"sheetContentHeight", sheet.height()}}},
         {"frameIndex", numbers}});
}

}  // namespace tolvo::baker

namespace tolvo::baker {

Picture composeFigure(const nlohmann::json& skeleton, Size size,
                      const std::function<Picture(const std::string&)>& pictureOf, const std::string& skip) {
    Picture result(size);
    cairo_t* context = result.context();
    for (const nlohmann::json& slot : skeleton.at("slots")) {
        const std::string slotName = slot.at("name");
        // The added '_' on both sides makes only whole pairs match: "order_1" leaves out
        // "name_a_order_1" but not "name_a_order_12".
        if (!skip.empty() && (slotName + "_").find("_" + skip + "_") != std::string::npos) continue;
        const std::string name = slot.at("attachment");
        const nlohmann::json& region = skeleton.at("skins").at("default").at(slotName).at(name);
        const Picture picture = pictureOf(name);
        // Saving and restoring keeps one part's place and turn from carrying over to the next.
        cairo_save(context);
        // On a picture of 1000 by 800, a region at x 20, y 40 is centred at 500 + 50 = 550 and 400
        // - 100 = 300.
        cairo_translate(context, size.width / 2 + region.value("x", 0.0) * kCraftScale,
                        size.height / 2 - region.value("y", 0.0) * kCraftScale);
        // Anticlockwise in the file, whose y is up: the same way round on the screen.
        cairo_rotate(context, -region.value("rotation", 0.0) * std::numbers::pi / 180);
        // Cairo applies the last transform first: the picture is centred on the origin, then
        // turned, then moved to its place. In another order it would swing around its corner.
        cairo_translate(context, -picture.width() / 2.0, -picture.height() / 2.0);
        result.draw(picture, picture.bounds());
        cairo_restore(context);
    }
    return result;
}

}  // namespace tolvo::baker
