/*
 * Builds display objects from a decoded layout. `createLayoutNode` makes the root and fills it
 * through `loadChildren`, which calls `clone` for each layer to be made; `clone` goes on to a
 * group or a single layer, and a group runs `loadChildren` again. Each object made by `clone` gets
 * its layer attached and thereby shares ownership of the decoded data, which in turn keeps the
 * cache entry usable.
 */
#include "ui/layout/psd_loader.h"

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/zoom.h"
#include "foundation/log/logger.h"
#include "ui/components/button.h"

namespace tolvo::ui {
namespace {

std::string layoutFile(std::string_view name) {
    return fmt::format("assets/psd/{}/layout.json", name);
}

DisplayObject& createRect(Group& parent, const PsdLayer& layer) {
    const LayerSetting& setting = layer.setting;
    Rect& rect = setting.bkg ? display::newRect(parent, screen().center(), screen().size())
                             : display::newRect(parent, layer.position, layer.size);
    // Needs `rect` to be set, which `loadLayer` checks before it comes here.
    rect.fillColor = *setting.rect;
    rect.isHitTestable = setting.hit;
    return rect;
}

DisplayObject& createPlaceholder(Group& parent, const PsdLayer& layer) {
    Group& group = display::newGroup(parent);
    group.setPosition(layer.position);
    return group;
}

DisplayObject& createImage(Group& parent, const PsdLayer& layer, const std::string& file) {
    const LayerSetting& setting = layer.setting;
    // A borrowed picture takes its own size, as the layer's describes this layout's artwork; the
    // layer's is the fallback when no information is found.
    const Size size = setting.refImage.empty() ? layer.size : Image().getImageInfo(file).value_or(layer.size);
    Picture& picture = display::newImageRect(parent, FilePath{file}, size);
    picture.setPosition((setting.bkg ? screen().center() : layer.position) + setting.offset);
    if (setting.bkg) zoomObject(picture, screen().size(), ZoomMode::ZoomEven);
    if (setting.flipX) picture.scale(-1, 1);
    if (setting.button) component::add<Button>(picture);
    return picture;
}

/// Runs `fill`, and takes `object` away again if that fails.
template <typename Object>
Object& filledOrRemoved(Object& object, const Callback& fill) {
    try {
        // Children made before the failure hang below `object`, so removing it takes the
        // half-built branch out of the display as a whole.
        fill();
    } catch (const Error&) {
        object.removeSelf();
        throw;
    }
    return object;
}

}  // namespace

std::shared_ptr<const PsdLayout> LayoutCache::createLayoutJson(const std::string& name) {
    // The weak pointer gives null once the last user has gone, and the file is then read again. In
    // test mode the fresh layout replaces the entry, while objects built earlier keep the one they
    // hold.
    std::shared_ptr<const PsdLayout> layout = APP().config.testMode ? nullptr : layouts_[name].lock();
    if (!layout) layouts_[name] = layout = std::make_shared<PsdLayout>(decodeLayout({layoutFile(name)}));
    return layout;
}

PSDLoader::PSDLoader(std::string name, std::shared_ptr<const PsdLayout> data)
    : loadPath_(std::move(name)), data_(data ? std::move(data) : LayoutCache::get().createLayoutJson(loadPath_)) {}

std::string PSDLoader::getImagePath(std::string_view name) {
    return fmt::format("assets/psd/{}/images/", name);
}

LayoutNode& PSDLoader::createLayoutNode(Group& parent) const {
    auto& root = parent.add<LayoutNode>(loadPath_);
    return filledOrRemoved(root, [&] { loadChildren(root, data_->layout); });
}

DisplayObject& PSDLoader::clone(Group& parent, const PsdLayer& layer) const {
    DisplayObject& object = layer.isGroup ? loadGroup(parent, layer) : loadLayer(parent, layer);
    object.name = layer.key;
    object.isVisible = !layer.setting.hide;
    // This pointer aims at the one layer but shares ownership of the whole layout. The layer must
    // therefore belong to `data_`; one from elsewhere would not be kept alive.
    object.attach<LayerInfo>(std::shared_ptr<const PsdLayer>(data_, &layer), pictureOf(layer));
    return object;
}

void PSDLoader::loadChildren(LayoutNode& node, const std::vector<PsdLayer>& layers) const {
    for (const PsdLayer& layer : layers) {
        if (!layer.setting.load) continue;
        // Checked before `clone`, which already puts the new object into the node. The first layer
        // of a key wins, the one further back. Keys need to differ only within one node, as each
        // group has its own dictionary.
        if (node.getChildrenDictionary().contains(layer.key)) {
            Log().error(fmt::format("{}: a second layer \"{}\" is left out", layoutFile(loadPath_), layer.key));
        } else {
            node.addChild(layer.key, clone(node, layer));
        }
    }
}

DisplayObject& PSDLoader::loadLayer(Group& parent, const PsdLayer& layer) const {
    // The order decides when several settings are present: a rectangle goes before a placeholder,
    // and both before a picture.
    if (layer.setting.rect) return createRect(parent, layer);
    if (layer.setting.placeholder) return createPlaceholder(parent, layer);
    try {
        return createImage(parent, layer, pictureOf(layer));
    } catch (const Error& error) {
        throwError("{}: layer \"{}\": {}", layoutFile(loadPath_), layer.name, error.what());
    }
}

DisplayObject& PSDLoader::loadGroup(Group& parent, const PsdLayer& layer) const {
    auto& node = parent.add<LayoutNode>(loadPath_);
    filledOrRemoved(node, [&] { loadChildren(node, layer.children); });
    if (layer.setting.button) {
        // Has to follow the loading, since the centre comes from the children. Other groups keep
        // their origin, so that their children's layout coordinates hold unchanged.
        node.centering();
        component::add<Button>(node);
    }
    return node;
}

std::string PSDLoader::pictureOf(const PsdLayer& layer) const {
    const LayerSetting& setting = layer.setting;
    if (layer.isGroup || setting.rect) return {};
    // In a layout "shop", type "coin" with the default extension gives
    // "assets/psd/shop/images/coin.png". A placeholder names its own layout's picture even when it
    // has a reference.
    const bool isBorrowed = !setting.refImage.empty() && !setting.placeholder;
    const std::string stem = isBorrowed ? getImagePath(setting.refLayout) + setting.refImage : imagePath() + layer.type;
    return fmt::format("{}.{}", stem, setting.ext);
}

}  // namespace tolvo::ui
