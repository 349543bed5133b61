/*
 * Turns a parsed XML tree into layers of items, working from the root down. Required elements go
 * through `childAt`, `childNamed` and `numberIn`, which throw when one is absent or unreadable, so
 * a level is returned whole or not at all. The fixed mark and the custom properties are optional
 * and get defaults in `readItem`.
 */
#include "track/level/level_file.h"

#include "engine/core/error.h"
#include "engine/files/numbers.h"
#include "engine/files/xml.h"

namespace tolvo::track {
namespace {

const XmlElement& childAt(const XmlElement& element, std::size_t index) {
    require(index < element.children.size(), "<{}> lacks a child element", element.name);
    return element.children[index];
}

const XmlElement& childNamed(const XmlElement& element, std::string_view name) {
    const XmlElement* child = element.child(name);
    if (!child) throwError("<{}> lacks <{}>", element.name, name);
    return *child;
}

double numberIn(const XmlElement& element) {
    const std::optional<double> number = parseNumber(element.text);
    if (!number) throwError("<{}> holds \"{}\", which is no number", element.name, element.text);
    return *number;
}

Vec2 pairIn(const XmlElement& element) {
    return {numberIn(childAt(element, 0)), numberIn(childAt(element, 1))};
}

level_doc::ActionScript scriptsIn(const XmlElement& properties) {
    level_doc::ActionScript scripts;
    for (const XmlElement& property : properties.children) {
        if (property.attributes.empty()) continue;
        // The trigger is the value of the first attribute, whatever that attribute is called;
        // triggers not listed below are dropped. A property without children still gets an entry,
        // with an empty script.
        const std::string& trigger = property.attributes.front().value;
        if (trigger == "onLoad" || trigger == "onRoleCollied" || trigger == "onRepeatableCollided") {
            scripts.emplace(trigger, property.children.empty() ? "" : property.children.front().text);
        }
    }
    return scripts;
}

LevelItem readItem(const XmlElement& item) {
    const std::string& asset = childNamed(item, "asset_name").text;
    // No `Fixed` element means fixed, but one with any text other than `true` means not fixed. The
    // flips below lean the other way: any text but `false` flips.
    const XmlElement* fixed = item.child("Fixed");
    const XmlElement* properties = item.child("CustomProperties");
    // `road\kuai-1` gives `kuai-1`. Without a backslash the search gives `npos`, and adding 1
    // wraps to 0, so the whole text is kept.
    return {.name = asset.substr(asset.find_last_of('\\') + 1),
            .isFixed = !fixed || fixed->text == "true",
            .scale = pairIn(childNamed(item, "Scale")),
            .position = pairIn(childNamed(item, "Position")),
            .rotation = numberIn(childNamed(item, "Rotation")),
            .flipX = childNamed(item, "FlipHorizontally").text != "false",
            .flipY = childNamed(item, "FlipVertically").text != "false",
            .actions = properties ? scriptsIn(*properties) : level_doc::ActionScript{}};
}

}  // namespace

LevelFile readLevelFile(const XmlElement& root) {
    LevelFile level;
    for (const XmlElement& layer : childAt(root, 0).children) {
        if (layer.name != "Layer") continue;
        // Added before its items are read, so a layer without items keeps its place in the order.
        std::vector<LevelItem>& items = level.layers.emplace_back();
        for (const XmlElement& item : childAt(layer, 0).children) {
            if (item.name == "Item") items.push_back(readItem(item));
        }
    }
    return level;
}

}  // namespace tolvo::track
