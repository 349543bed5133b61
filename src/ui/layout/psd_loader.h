#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "ui/layout/layout_node.h"

namespace tolvo::ui {

/// Remembers each decoded layout for as long as something that was built from it is there.
class LayoutCache : public Service<LayoutCache> {
public:
    LayoutCache() = default;

    /// The layout of that name. In developer mode it is always read afresh.
    std::shared_ptr<const PsdLayout> createLayoutJson(const std::string& name);

private:
    std::map<std::string, std::weak_ptr<const PsdLayout>> layouts_;
};

/// Makes display objects from the layered artwork in "assets/psd/<name>/". A layer that cannot be made throws an Error
/// that names it and its layout, and leaves nothing behind.
class PSDLoader {
public:
    /// Without `data`, the shipped layout of that name.
    explicit PSDLoader(std::string name, std::shared_ptr<const PsdLayout> data = {});

    static std::string getImagePath(std::string_view name);
    std::string imagePath() const { return getImagePath(loadPath_); }

    /// The whole layout.
    LayoutNode& createLayoutNode(Group& parent) const;
    /// One layer or group of this layout.
    DisplayObject& clone(Group& parent, const PsdLayer& layer) const;

private:
    void loadChildren(LayoutNode& node, const std::vector<PsdLayer>& layers) const;
    DisplayObject& loadLayer(Group& parent, const PsdLayer& layer) const;
    DisplayObject& loadGroup(Group& parent, const PsdLayer& layer) const;
    std::string pictureOf(const PsdLayer& layer) const;

    std::string loadPath_;
    std::shared_ptr<const PsdLayout> data_;
};

}  // namespace tolvo::ui
