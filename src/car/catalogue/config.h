#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "car/catalogue/piece.h"
#include "car/catalogue/piece_name.h"
#include "car/grid/base_grid.h"

/// The brick catalogue: the measures of the build grid, and the makers of pieces.
namespace tolvo::car::config {

/// The pixels of a brick's picture that make one full cell.
inline constexpr double baseBlockWidth = 200;
inline constexpr double baseBlockHeight = 150;
/// Live cells to a full cell, each way.
inline constexpr int subGridNumber = 2;
inline constexpr double subGridScale = 1.0 / subGridNumber;
/// Live cells to a block of a brick's picture, each way.
inline constexpr int subGridBlockNumber = 2;
/// The gap between the cards of the course palette.
inline constexpr double courseInterval = 30;
/// The palettes' folder under "assets/levels/".
inline constexpr std::string_view layoutPath = "blocks";

double realBlockW();
double realBlockH();
/// The full cell at grid scale 1.
double gridW();
double gridH();

/// Half a full cell at a grid scale, in whole units.
Size halfCell(double gridScale);
/// The half cell at the settings' grid scale, which bricks snap to: 63 by 47.
Size liveCell();
/// The grid of live cells, and the one of full cells that is drawn. Both start at the safe area's top-left corner.
BaseGrid liveGrid();
BaseGrid drawnGrid();
/// The drawn grid's faint lines over the safe area, as the workshop and the replay show them.
Group& createGridLines(Group& parent);

/// The base scale of wheels and stickers.
double getWheelOrPasterScale();
/// The scale at which a brick's picture fits the cells of a grid scale, by default the settings'.
double getBlockScale(std::optional<double> gridScale = {});

/// Whether the piece is shipped. The image-size table decides, so no other file is ever opened for a name.
bool hasPicture(std::string_view name);
/// The size of the piece's full picture on screen. Like every maker below it throws, leaving nothing behind, for a
/// name without a picture.
Size getPictureSize(std::string_view name);

/// The full picture or the thumbnail, both at the full picture's size and centred on (0, 0).
Piece& createBlock(Group& parent, const std::string& name);
Piece& createBlockThumb(Group& parent, const std::string& name);
/// The dashed outline that a course shows in the piece's place.
Shape& createBlockOutline(Group& parent, const std::string& name);

/// A brick for a grid of live cells of the size `cell`, centred on (0, 0). Its position is the bottom-left corner of
/// its footprint, and its studs may reach above that footprint.
Piece& createMeshBlock(Group& parent, const std::string& name, Size cell);
Piece& createMeshBlockThumb(Group& parent, const std::string& name, Size cell);
/// The size that it would have, studs included.
Size getBlockWH(std::string_view name, Size cell);

/// A card's icon; null for a name without a picture.
Piece* createBlockIcon2(Group& parent, const std::string& name);
/// The icon in the sprite document "blocks.sprites", at (0, 0); null when that has none.
DisplayObject* createBlockIcon(Group& parent, const std::string& name);

}  // namespace tolvo::car::config
