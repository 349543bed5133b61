/*
 * Moves a document's pieces from the grid they were saved on to the grid of this screen.
 * `oldLayoutOf` rebuilds the old grid for the document's version, gives the bricks their cells on
 * it and finds the cell in the middle of the car. `Regridding` then works out one shift in whole
 * cells for the bricks, and one ratio and offset for everything else. Bricks thus land exactly on
 * cells, while wheels and stickers move freely with them. The layout must be complete before
 * `Regridding` is built, and its pieces are changed only after that.
 */
#include "car/document/regrid.h"

#include <algorithm>

#include "car/catalogue/config.h"
#include "foundation/config/app.h"
#include "foundation/geometry/square_grid.h"
#include "foundation/log/logger.h"

namespace tolvo::car {
namespace {

constexpr double kGridScaleOfVersion3 = 2.5;
/// The numbered grid covered this canvas and some cells all round it.
constexpr Size kNumberedCanvas{2048, 1536};
constexpr double kNumberedMarginCells = 10;

bool hasNumberedCells(GridVersion version) {
    return version == GridVersion::V1 || version == GridVersion::V2;
}

/// An index on a scale without a gap: from -1 to 1 is one cell, not two.
int ordinalOf(int index) {
    // Rows and columns have no index 0. Here 2 becomes 1, 1 becomes 0 and -1 stays -1, so that
    // plain sums and differences count cells correctly.
    return index > 0 ? index - 1 : index;
}

int indexOf(int ordinal) {
    // The inverse of `ordinalOf`. It never gives 0.
    return ordinal >= 0 ? ordinal + 1 : ordinal;
}

CellId midway(CellId a, CellId b) {
    const auto middle = [](int low, int high) {
        // `floor` rounds the same way on both sides of the origin, where an integer division would
        // round towards it. Between -2 and 2 the ordinals are -2 and 1, their mean is -0.5, and
        // the result is -1.
        return indexOf(static_cast<int>(std::floor((ordinalOf(low) + ordinalOf(high)) / 2.0)));
    };
    return {middle(a.row, b.row), middle(a.column, b.column)};
}

/// A move by whole cells.
struct Shift {
    int rows = 0;
    int columns = 0;

    static Shift between(CellId from, CellId to) {
        // The difference is taken between ordinals: from row -1 to row 2 is 2 rows, not 3. Applied
        // to row -2, that shift gives row 1.
        return {ordinalOf(to.row) - ordinalOf(from.row), ordinalOf(to.column) - ordinalOf(from.column)};
    }
    CellId apply(CellId id) const {
        return {indexOf(ordinalOf(id.row) + rows), indexOf(ordinalOf(id.column) + columns)};
    }
    bool operator==(const Shift&) const = default;
};

/// A document's pieces, each brick with its row and column on the grid that it was saved on.
struct OldLayout {
    BaseGrid grid;
    std::vector<CarPiece> pieces;
    /// Nothing when no piece has a cell.
    std::optional<CellId> centerCell;
};

OldLayout onNumberedGrid(const CarData& document, double gridScale) {
    Size cell = Size{config::gridW(), config::gridH()} * gridScale;
    // Version 2 had cells of whole units, and the grid must be rebuilt with the same cells for the
    // numbers to find their places.
    if (document.gridVersion == GridVersion::V2) cell = {std::round(cell.width), std::round(cell.height)};
    const Size margin = cell * kNumberedMarginCells;
    // With cells 50 wide, the region runs from -500 to 2548 across.
    const Bounds region{-margin.width, -margin.height, kNumberedCanvas.width + margin.width,
                        kNumberedCanvas.height + margin.height};
    const SquareGrid grid(region, cell);

    OldLayout layout{.grid = {{region.xMin, region.yMin}, cell}, .pieces = document.children};
    std::vector<CellId> cells;
    for (CarPiece& piece : layout.pieces) {
        // In these versions the cell comes from the number alone, so a stored `gridId` is dropped
        // first. A number that is not on the grid leaves the piece without a cell.
        piece.gridId.reset();
        if (const auto found = grid.gridInId(piece.cellNumber.value_or(0))) {
            piece.gridId = cells.emplace_back(CellId{static_cast<int>(found->row), static_cast<int>(found->column)});
        }
    }
    // Both ends are cells that a piece stands on, unlike the half-cell grid's, whose row and
    // column may come from different pieces.
    if (!cells.empty()) layout.centerCell = midway(std::ranges::min(cells), std::ranges::max(cells));
    return layout;
}

OldLayout onHalfCellGrid(const CarData& document, double gridScale) {
    // Version 3 has a fixed scale; whatever the document says about it is passed over.
    const Size cell = config::halfCell(document.gridVersion == GridVersion::V3 ? kGridScaleOfVersion3 : gridScale);
    OldLayout layout{.grid = {document.gridOrigin, cell}, .pieces = document.children};
    std::vector<int> rows;
    std::vector<int> columns;
    for (const CarPiece& piece : layout.pieces) {
        if (!piece.gridId) continue;
        rows.push_back(piece.gridId->row);
        columns.push_back(piece.gridId->column);
    }
    if (!rows.empty()) {
        // Rows and columns are taken apart, which gives the middle of the box around the car.
        // Cells (1, 5) and (4, 2) have the box (1, 2) to (4, 5) and the middle (2, 3).
        layout.centerCell = midway({std::ranges::min(rows), std::ranges::min(columns)},
                                   {std::ranges::max(rows), std::ranges::max(columns)});
    }
    return layout;
}

OldLayout oldLayoutOf(const CarData& document) {
    const double gridScale = document.gridScale.value_or(APP().config.game.gridScale);
    debugLine(fmt::format("gridVersion: {}", nameOf(document.gridVersion)));
    debugLine(fmt::format("oldGridScale: {}", gridScale));
    OldLayout layout = hasNumberedCells(document.gridVersion) ? onNumberedGrid(document, gridScale)
                                                              : onHalfCellGrid(document, gridScale);
    // `cornerOf` reads a brick's cell without a check, so none may get past here without one.
    std::erase_if(layout.pieces,
                  [](const CarPiece& piece) { return piece.blockType == BlockType::Block && !piece.gridId; });
    return layout;
}

/// The way from a document's grid to this screen's.
class Regridding {
public:
    // `ratio_` is computed from `grid_`, which must therefore stay declared before it. Old cells
    // 40 wide and new ones 60 wide give 1.5.
    Regridding(const OldLayout& old, GridVersion version)
        : grid_(hasNumberedCells(version) ? config::drawnGrid() : config::liveGrid()),
          ratio_(grid_.cell().width / old.grid.cell().width) {
        if (old.centerCell) {
            const Vec2 center = old.grid.getGridPostionInIndex(*old.centerCell);
            // The cell under the car's old middle decides the shift, which keeps the car in its
            // place on the canvas. Without a middle the shift stays zero.
            shift_ = Shift::between(*old.centerCell, grid_.getIndexInPostion(center));
        }
        // Needs the shift, which `cornerOf` uses to place the first brick.
        chooseReference(old.pieces, version);
        debugLine(fmt::format("!-> gridScale: {}", ratio_));
        debugLine(fmt::format("!-> oi, oj: {}, {}", shift_.rows, shift_.columns));
    }

    void apply(CarPiece& piece) const {
        if (piece.blockType == BlockType::Block) {
            piece.position = cornerOf(piece);
            // A brick's picture is made to the size of the cell, so any stored scale would count
            // twice.
            piece.scale = {1, 1};
        } else {
            piece.position = piece.position * ratio_ + offset_;
            piece.scale *= ratio_;
        }
        // Must follow the new position, and `cornerOf` must have read the old cell before it is
        // overwritten here.
        if (piece.gridId) piece.gridId = grid_.cellAtCorner(piece.position);
        piece.cellNumber.reset();
    }

private:
    Vec2 cornerOf(const CarPiece& brick) const {
        // On an unchanged grid the stored position is kept exactly, without a trip through the
        // cells.
        return shift_ == Shift{} && ratio_ == 1 ? brick.position : grid_.cornerOf(shift_.apply(*brick.gridId));
    }

    /// Wheels and stickers keep their distances to the first brick.
    void chooseReference(const std::vector<CarPiece>& pieces, GridVersion version) {
        const bool isStoredByCenter = version == GridVersion::V1;
        const auto brick = std::ranges::find_if(pieces, [&](const CarPiece& piece) {
            return piece.blockType == BlockType::Block && (!isStoredByCenter || config::hasPicture(piece.name));
        });
        // Without such a brick the offset stays zero, and the other pieces are scaled about the
        // origin.
        if (brick == pieces.end()) return;
        debugLine(fmt::format("!-> refBlockInfo: {}", brick->name));
        Vec2 reference = cornerOf(*brick);
        if (isStoredByCenter) {
            const Size size = config::getBlockWH(brick->name, config::liveCell());
            // From the corner to the centre, to match what version 1 stored: a brick of 120 by 80
            // adds (60, -40).
            reference += {size.width / 2, -size.height / 2};
        }
        // Chosen so that the brick's old position lands on its new one. For a brick at (100, 0), a
        // ratio of 1.5 and a reference of (180, 30), the offset is (30, 30). A wheel at (140, 0)
        // then goes to (240, 30), which is 60 from the brick instead of 40.
        offset_ = reference - brick->position * ratio_;
    }

    BaseGrid grid_;
    double ratio_;
    Shift shift_;
    Vec2 offset_;
};

}  // namespace

std::vector<CarPiece> regrid(const CarData& document) {
    OldLayout layout = oldLayoutOf(document);
    const Regridding regridding(layout, document.gridVersion);
    for (CarPiece& piece : layout.pieces) regridding.apply(piece);
    // A member is not moved out on return by itself; without `std::move` the list would be copied.
    return std::move(layout.pieces);
}

}  // namespace tolvo::car
