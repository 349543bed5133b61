/*
 * Ties display objects to the layers they were made from, and lets a layout node find its children
 * through a dictionary kept beside the group's own child list.
 */
#include "ui/layout/layout_node.h"

#include "foundation/config/app.h"

namespace tolvo::ui {

const LayerInfo& layerInfo(const DisplayObject& object) {
    const auto* info = object.attached<LayerInfo>();
    require(info != nullptr, "\"{}\" is no layer of a layout", object.name);
    return *info;
}

bool LayoutNode::addChild(const std::string& childName, DisplayObject& object) {
    const bool isFree = childrenDict_.try_emplace(childName, object).second;
    if (isFree) insert(object);
    return isFree;
}

DisplayObject* LayoutNode::getChild(std::string_view childName) const {
    const auto found = childrenDict_.find(childName);
    if (found != childrenDict_.end()) return found->second.get();
    require(!APP().isSimulator, "{}: {} not found!!!", loadPath, childName);
    return nullptr;
}

const LayerSetting* LayoutNode::getChildCustomSetting(std::string_view childName) const {
    const DisplayObject* object = getChild(childName);
    // An object that was registered by hand and has no layer makes this throw, on a device too.
    return object ? &layerInfo(*object).layer->setting : nullptr;
}

void LayoutNode::centering() {
    const Vec2 center = localBounds().center();
    // With children centred on (100, 50) they move by (-100, -50), and the node then moves to
    // where that point was. The centre is read first, since moving the children changes the
    // bounds.
    for (DisplayObject* each : children()) each->translate(-center);
    setPosition(transform().apply(center));
}

}  // namespace tolvo::ui
