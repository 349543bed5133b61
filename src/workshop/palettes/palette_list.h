#pragma once

#include <functional>
#include <string_view>

#include "car/catalogue/piece.h"
#include "ui/views/dragable_scroll_view.h"
#include "workshop/palettes/palette_layer.h"

namespace tolvo::workshop {

/// Makes the piece for a card that is pulled out; null refuses.
using PieceMaker = std::function<car::Piece*(PaletteCard&)>;
/// A piece's touch handler, from the moment it leaves its card. Answers whether it handled the touch.
using PieceTouch = std::function<bool(car::Piece&, const TouchEvent&)>;

/// A list of cards that pieces are pulled out of. It is made at its place on a Tray.
class PaletteList : public ui::DragableScrollView {
public:
    /// Takes `layer` over, which must be centred on its origin.
    PaletteList(Size size, PaletteLayer& layer, ui::Padding padding);

    PaletteLayer& layer() const { return layer_; }
    /// Brings the list to life.
    void handOut(PieceMaker make, PieceTouch onTouch);

private:
    PaletteLayer& layer_;
};

using ListMaker = PaletteList& (*)(Group& parent, Size size, std::string_view key, ui::Padding padding);

/// The list of a shipped palette: "1" to "4" for bricks, wheels, lights and windows, "5_1" to "5_4" for stickers.
/// Any other key names a layout of the level editor's.
PaletteList& createScrollViewFromPSD(Group& parent, Size size, std::string_view key, ui::Padding padding);
/// The list of a layout of the level editor's, of which "1" has the bricks in all colours.
PaletteList& createScrollView(Group& parent, Size size, std::string_view key, ui::Padding padding);

}  // namespace tolvo::workshop
