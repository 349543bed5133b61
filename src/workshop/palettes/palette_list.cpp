/*
 * Makes the scrolling lists that pieces are dragged from. A key picks the layer, either from the
 * table of shipped palettes or from a level layout, and the list takes that layer as its content.
 * Until handOut has attached the two handlers and rendered the list, no pieces can come from it.
 */
#include "workshop/palettes/palette_list.h"

#include <algorithm>
#include <array>

#include "foundation/config/screen_metrics.h"
#include "workshop/palettes/editor_layers.h"

namespace tolvo::workshop {
namespace {

/// A list lies a little below the tray's centre, and its cards a little above its own.
constexpr double kListDrop = 22;
constexpr double kLift = 20;
constexpr double kColoredScale = 1.15;

// Cards that change colour, cards at scale 1, and cards scaled by the screen's IPAD_PRO factor.
enum class Cards { Colored, Plain, ScaledWithArt };

struct ShippedPalette {
    std::string_view key;
    std::string_view group;
    Cards cards;
};

constexpr auto kShipped = std::to_array<ShippedPalette>({
    {"1", "blocks/normal", Cards::Colored},
    {"2", "equips/tire", Cards::Plain},
    {"3", "equips/light", Cards::ScaledWithArt},
    {"4", "blocks/window", Cards::Colored},
    {"5_1", "pasters/mix", Cards::Plain},
    {"5_2", "pasters/letter", Cards::ScaledWithArt},
    {"5_3", "pasters/character", Cards::ScaledWithArt},
    {"5_4", "pasters/mix2", Cards::Plain},
});

PaletteLayer& loadLayer(Group& parent, std::string_view key) {
    const auto* palette = std::ranges::find(kShipped, key, &ShippedPalette::key);
    // Keys outside the table end here, before `palette` is dereferenced: "6" leads to "layout6".
    if (palette == kShipped.end()) return loadBlocksLayout(parent, key);
    if (palette->cards != Cards::Colored) {
        return loadOtherFromPSD(parent, key, palette->group, palette->cards == Cards::Plain ? 1 : screen().IPAD_PRO);
    }
    PaletteLayer& layer = loadBlocksFromPSD(parent, key, palette->group, kColoredScale);
    // This adds to the lift in the list's constructor, so coloured layers are raised by 40 in all
    // and the others by 20.
    layer.translate({0, -kLift});
    return layer;
}

}  // namespace

PaletteList::PaletteList(Size size, PaletteLayer& layer, ui::Padding padding)
    : DragableScrollView(size, ui::Axis::Horizontal, padding), layer_(layer) {
    setY(kListDrop * screen().IPAD_PRO);
    layer.translate({0, -kLift});
    setContent(layer, {layer.cards().begin(), layer.cards().end()});
}

void PaletteList::handOut(PieceMaker make, PieceTouch onTouch) {
    attachNewCardRender([make = std::move(make)](DisplayObject& item) -> DisplayObject* {
        // The cast relies on the constructor, which passes nothing but palette cards as the items.
        auto& card = static_cast<PaletteCard&>(item);
        // A locked card is refused before `make` is asked, so the maker need not know about locks.
        return card.isLocked() ? nullptr : make(card);
    });
    onNewDragTouch([onTouch = std::move(onTouch)](DisplayObject& piece, const ui::DragTouch& event) {
        return onTouch(static_cast<car::Piece&>(piece), event);
    });
    // Rendering comes last, when both handlers are in place.
    render();
}

PaletteList& createScrollViewFromPSD(Group& parent, Size size, std::string_view key, ui::Padding padding) {
    return parent.add<PaletteList>(size, loadLayer(parent, key), padding);
}

PaletteList& createScrollView(Group& parent, Size size, std::string_view key, ui::Padding padding) {
    // The table of shipped palettes is not consulted here, so "2" means the level layout
    // "layout2".
    return parent.add<PaletteList>(size, key == "1" ? loadAllBlocks(parent) : loadBlocksLayout(parent, key), padding);
}

}  // namespace tolvo::workshop
