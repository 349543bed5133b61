/*
 * Turns level layouts into layers of palette cards. Each sprite of a layout gives one card, which
 * takes over the sprite's name, its centre and what is needed to draw it. The level is held only
 * for the length of the call, while the cards live on with the layer. Bricks and wheels share the
 * one loader and differ in the key alone.
 */
#include "workshop/palettes/editor_layers.h"

#include "car/catalogue/config.h"
#include "engine/display/display.h"
#include "foundation/config/assets.h"
#include "level_doc/load_level.h"

namespace tolvo::workshop {
namespace {

constexpr int kWheelSizes = 3;

/// The layout's own picture for the piece that it names, and for another colour the catalogue's icon, if it has one.
PaletteCard::FaceMaker faceLike(const level_doc::LDSprite& sprite) {
    // The values are copied because the card calls this again on every redraw, when the level is
    // no longer held.
    return [own = sprite.ldUniqueName, paint = sprite.fill, size = sprite.contentBounds().size()](
               Group& card, const std::string& pieceName) {
        // Only the widths are matched: an icon 200 wide for a sprite 100 wide is scaled by 0.5.
        if (DisplayObject* icon = pieceName == own ? nullptr : car::config::createBlockIcon(card, pieceName)) {
            icon->setScale(size.width / icon->width());
        } else {
            // This also serves a name for which the catalogue gives no icon.
            display::newRect(card, {}, size).fill = paint;
        }
    };
}

}  // namespace

PaletteLayer& loadBlocksLayout(Group& parent, std::string_view key) {
    level_doc::setLevelPath(fmt::format("{}/levels/{}", ASSETS.root, car::config::layoutPath));
    const Owned<level_doc::LevelDocLoader> level = level_doc::loadLevel(fmt::format("layout{}", key));
    require(level != nullptr, "there is no palette \"{}\"", key);
    auto& layer = parent.add<PaletteLayer>();
    for (const level_doc::LDSprite* sprite : level->allSprites()) {
        PaletteCard& card = layer.addCard(sprite->ldUniqueName, faceLike(*sprite), PaletteCard::kLeastSide);
        card.setPosition(sprite->contentBounds().center());
        card.markIfLocked(card.name);
    }
    layer.finish(1);
    return layer;
}

PaletteLayer& loadAllBlocks(Group& parent) {
    return loadBlocksLayout(parent, "1");
}

std::vector<Handle<PaletteLayer>> loadAllWheels(Group& parent) {
    std::vector<Handle<PaletteLayer>> layers;
    for (int size = 1; size <= kWheelSizes; ++size) {
        layers.emplace_back(loadBlocksLayout(parent, fmt::format("2_{}", size)))->isVisible = size == 1;
    }
    return layers;
}

}  // namespace tolvo::workshop
