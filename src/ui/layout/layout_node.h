#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/group.h"
#include "ui/layout/layout_decode.h"

namespace tolvo::ui {

/// Attached to every object that is made from a layer. It keeps the decoded layout alive.
struct LayerInfo : Owner {
    LayerInfo(std::shared_ptr<const PsdLayer> layer, std::string filePath)
        : layer(std::move(layer)), filePath(std::move(filePath)) {}

    const std::shared_ptr<const PsdLayer> layer;
    /// The picture that the object shows or stands in for; empty for a group or a rectangle.
    const std::string filePath;
};

/// Throws for an object that no layer made.
const LayerInfo& layerInfo(const DisplayObject& object);

/// A layout's root or one of its groups, which finds its children by name.
class LayoutNode : public Group {
public:
    using Children = std::map<std::string, Handle<DisplayObject>, std::less<>>;

    explicit LayoutNode(std::string loadPath) : loadPath(std::move(loadPath)) {}

    /// The layout's name.
    const std::string loadPath;

    /// Takes the object in under that name. False, and nothing happens, when the name is taken.
    bool addChild(const std::string& childName, DisplayObject& object);
    /// Gives the name to an object, wherever that is.
    void repalceChild(const std::string& childName, DisplayObject& object) { childrenDict_[childName] = object; }
    /// For an unknown name it throws in the simulator, and gives null on a device.
    DisplayObject* getChild(std::string_view childName) const;
    const Children& getChildrenDictionary() const { return childrenDict_; }
    /// Null where `getChild` is.
    const LayerSetting* getChildCustomSetting(std::string_view childName) const;

    /// Moves the origin to the centre of the children. Nothing is seen to move.
    void centering();

private:
    Children childrenDict_;
};

}  // namespace tolvo::ui
