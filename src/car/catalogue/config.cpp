/*
 * Measures the build grid and makes the pieces that stand on it. Sizes start from the image
 * table's entry for the full picture and are then scaled, either by the screen's factor for plain
 * pictures or to the cells of a grid for bricks. Bricks with studs become a mesh, so that the
 * studs can rise above the cells that the brick fills. The live grid and the drawn one share an
 * origin and a cell size, which keeps bricks and lines together.
 */
#include "car/catalogue/config.h"

#include <algorithm>

#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/log/logger.h"
#include "level_doc/load_level.h"

namespace tolvo::car::config {
namespace {

// Has the same 4:3 shape as the 200 by 150 pixels of a picture's cell, so scales worked out from
// the widths alone fit the heights too.
constexpr Size kBaseCell{40, 30};
constexpr double kWheelOrPasterGridScale = 2.5;
constexpr double kGridLinesAlpha = 0.1;
constexpr double kIconScale = 0.4;
constexpr double kIconMaxHeight = 200;
constexpr Vec2 kBottomLeft{0, 1};

// Looks up the full picture even when a thumbnail is to be shown, which is why both come out at
// the same size.
Size listedSize(std::string_view name) {
    const std::string path = getBlockPath(name);
    const std::optional<Size> size = Image().getImageInfo(path);
    require(size.has_value(), "cannot find [{}] in image info data", path);
    return *size;
}

Piece& createPicture(Group& parent, const std::string& name, const std::string& path) {
    // The size and the texture are fetched before the piece is added, so a failure in either
    // leaves the parent unchanged.
    const Size size = getPictureSize(name);
    const TexturePtr texture = loadTexture({path});
    Piece& piece = parent.add<Piece>(name);
    piece.addView<Picture>(texture, size);
    return piece;
}

/// The studs above a seam and the footprint below it. The seam is lifted a little, so that the footprint's picture
/// leaves no gap under the brick above.
MeshData brickMesh(Size size, double footprint, int rows) {
    // The part of the height above the footprint, which is the studs. The mesh has y = 0 at the
    // seam, with the studs at negative y.
    const double overhang = size.height - footprint;
    // The hairline is scaled as the picture is: for cells 47 high, footprint / (150 * rows) is 94
    // / 150, about 0.63, whatever the number of rows.
    const double lift = hairline() * footprint / (baseBlockHeight * rows);
    const double seam = overhang / size.height;
    const double w = size.width;
    // The vertices run down the left edge and back up the right one. The first two triangles are
    // the studs and the last two the footprint.
    return {.vertices = {{0, -overhang}, {0, -lift}, {0, footprint}, {w, footprint}, {w, -lift}, {w, -overhang}},
            .indices = {0, 1, 5, 1, 4, 5, 1, 2, 4, 2, 3, 4},
            .uvs = {{0, 0}, {0, seam}, {0, 1}, {1, 1}, {1, seam}, {1, 0}}};
}

Piece& createBrick(Group& parent, const std::string& name, const std::string& path, Size cell) {
    const double pictureHeight = listedSize(name).height;
    const Size size = getBlockWH(name, cell);
    // Studs are less than a row and are cut off by the conversion: a height of 190 gives 1 row.
    // The minimum of 1 keeps a picture lower than 150 from having a footprint of zero, by which
    // brickMesh would divide.
    const int rows = std::max(1, static_cast<int>(pictureHeight / baseBlockHeight));
    const TexturePtr texture = loadTexture({path});

    Piece& brick = parent.add<Piece>(name);
    if (pictureHeight <= rows * baseBlockHeight) {
        debugLine("Not mesh!");
        brick.addView<Picture>(texture, size);
    } else {
        brick.addView<Mesh>(brickMesh(size, rows * cell.height * subGridBlockNumber, rows)).fill = {texture};
    }
    // With the anchor at the bottom left, moving by half the width and half the height brings the
    // middle of the picture to (0, 0).
    brick.view().setAnchor(kBottomLeft);
    brick.setAnchor(kBottomLeft);
    brick.setPosition({-size.width / 2, size.height / 2});
    return brick;
}

}  // namespace

double realBlockW() {
    return baseBlockWidth * screen().IPAD_PRO;
}

double realBlockH() {
    return baseBlockHeight * screen().IPAD_PRO;
}

double gridW() {
    return kBaseCell.width * screen().IPAD_PRO;
}

double gridH() {
    return kBaseCell.height * screen().IPAD_PRO;
}

Size halfCell(double gridScale) {
    return {std::round(gridW() * gridScale * subGridScale), std::round(gridH() * gridScale * subGridScale)};
}

Size liveCell() {
    return halfCell(APP().config.game.gridScale);
}

BaseGrid liveGrid() {
    return {{screen().L, screen().T}, liveCell()};
}

BaseGrid drawnGrid() {
    // Doubles the rounded live cell instead of rounding a full one, so 63 by 47 gives 126 by 94
    // and each drawn line falls on a live one.
    return {{screen().L, screen().T}, liveCell() * subGridNumber};
}

Group& createGridLines(Group& parent) {
    Group& lines = display::newGroup(parent);
    lines.setAlpha(kGridLinesAlpha);
    const BaseGrid grid = drawnGrid();
    grid.debugDraw(lines, screen().size());
    grid.debugDrawSubGrid(lines, screen().size());
    return lines;
}

double getWheelOrPasterScale() {
    // The screen's factor cancels out, which leaves 2.5 * 40 / 200 = 0.5.
    return kWheelOrPasterGridScale * gridW() / realBlockW();
}

double getBlockScale(std::optional<double> gridScale) {
    debugLine(fmt::format("Config:getBlockScale {}", gridScale ? fmt::format("{}", *gridScale) : "nil"));
    return gridScale.value_or(APP().config.game.gridScale) * gridW() / realBlockW();
}

bool hasPicture(std::string_view name) {
    return Image().getImageInfo(getBlockPath(name)).has_value();
}

Size getPictureSize(std::string_view name) {
    return listedSize(name) * screen().IPAD_PRO;
}

Piece& createBlock(Group& parent, const std::string& name) {
    return createPicture(parent, name, getBlockPath(name));
}

Piece& createBlockThumb(Group& parent, const std::string& name) {
    return createPicture(parent, name, getThumbPath(name));
}

Shape& createBlockOutline(Group& parent, const std::string& name) {
    return Image().newImageRect(parent, getOutlinePath(name));
}

Piece& createMeshBlock(Group& parent, const std::string& name, Size cell) {
    return createBrick(parent, name, getBlockPath(name), cell);
}

Piece& createMeshBlockThumb(Group& parent, const std::string& name, Size cell) {
    return createBrick(parent, name, getThumbPath(name), cell);
}

Size getBlockWH(std::string_view name, Size cell) {
    const Size picture = listedSize(name);
    // For live cells of 63 by 47, a picture of 200 by 190 pixels comes out 126 wide and about 119
    // high, of which 94 is the footprint.
    return {picture.width * cell.width * subGridBlockNumber / baseBlockWidth,
            picture.height * cell.height * subGridBlockNumber / baseBlockHeight};
}

Piece* createBlockIcon2(Group& parent, const std::string& name) {
    Piece* icon = tryToMake([&]() -> Piece& { return createBlockThumb(parent, name); });
    // The factor 0.4 holds up to a height of 500. Above that the icon is held to 200 high, so a
    // height of 800 gets 0.25.
    if (icon) icon->setScale(std::min(kIconScale, kIconMaxHeight / icon->height()));
    return icon;
}

DisplayObject* createBlockIcon(Group& parent, const std::string& name) {
    if (!hasPicture(name)) return nullptr;
    std::string sheet = getBlockInfo(name).front();
    // Only polygonal blocks in another colour than the base one have the colour added to their
    // sheet's name.
    if (checkPolygonalBlock(name) && colorOf(name) != kBaseColor) sheet += "_" + colorOf(name);
    DisplayObject* icon = level_doc::createSpriteFromDocument(parent, name, sheet, "blocks.sprites");
    if (icon) icon->setPosition({0, 0});
    return icon;
}

}  // namespace tolvo::car::config
