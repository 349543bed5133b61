/*
 * Writes a level's layers and items as XML text. levelXml builds the whole tree in memory and
 * serialises it once, while the helpers each append children to the node they are handed, so the
 * order of the calls is the order of the elements.
 */
#include <sstream>

#include <pugixml.hpp>

#include "tools/baker/levels/level_plan.h"

namespace tolvo::baker {
namespace {

template <typename Value>
void addValue(pugi::xml_node parent, const char* name, const Value& value) {
    // Booleans come out as "true" and "false". pugixml copies the text, so the temporary string
    // may go at once.
    parent.append_child(name).text() = fmt::format("{}", value).c_str();
}

void addPair(pugi::xml_node parent, const char* name, Vec2 value) {
    const pugi::xml_node pair = parent.append_child(name);
    addValue(pair, "X", value.x);
    addValue(pair, "Y", value.y);
}

void addItem(pugi::xml_node items, const track::LevelItem& item) {
    pugi::xml_node node = items.append_child("Item");
    addValue(node, "Fixed", item.isFixed);
    addValue(node, "asset_name", item.name);
    addPair(node, "Scale", item.scale);
    addPair(node, "Position", item.position);
    addValue(node, "Rotation", item.rotation);
    addValue(node, "FlipHorizontally", item.flipX);
    addValue(node, "FlipVertically", item.flipY);
    // Appended even if the item has no actions, which leaves an empty element.
    pugi::xml_node properties = node.append_child("CustomProperties");
    for (const auto& [trigger, script] : item.actions) {
        pugi::xml_node property = properties.append_child("Property");
        property.append_attribute("Name") = trigger.c_str();
        property.append_attribute("Type") = "string";
        addValue(property, "string", script);
    }
}

}  // namespace

std::string levelXml(const track::LevelFile& level) {
    pugi::xml_document document;
    pugi::xml_node layers = document.append_child("Level").append_child("Layers");
    for (const std::vector<track::LevelItem>& layer : level.layers) {
        // A layer without items still gets its element, so the later layers keep their positions.
        const pugi::xml_node items = layers.append_child("Layer").append_child("Items");
        for (const track::LevelItem& item : layer) addItem(items, item);
    }
    std::ostringstream text;
    // Indents by one space a level, and pugixml puts an XML declaration in front.
    document.save(text, " ");
    return text.str();
}

}  // namespace tolvo::baker
