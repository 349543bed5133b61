#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "car/catalogue/piece_name.h"
#include "car/grid/cell_id.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"

namespace tolvo::car {

/// A piece as it was before the change under way, so that the building record can tell what changed.
struct OperationMove {
    Vec2 position;
    Vec2 scale{1, 1};
    /// Its index in its parent as the finger went down, and at the drop.
    std::optional<int> order;
    std::optional<int> currentOrder;
};

/// A brick, wheel or sticker on screen: in the workshop, in a loaded car or in a replay. Its `name` is the piece
/// name. Its origin is the bottom-left corner of the footprint for a mesh brick, and the centre for any other.
///
/// The catalogue makes them (config.h). What only one user needs to know of a piece, such as the state of a drag,
/// that user attaches to it: `piece.attachOnce<DragState>()`.
class Piece : public Group {
public:
    /// A piece without a picture yet.
    explicit Piece(std::string pieceName);

    BlockType blockType;
    /// A brick's place: the live cell under the centre of its bottom-left cell.
    std::optional<CellId> gridId;

    /// Its number in the building record, from its "add" on.
    std::optional<int> operationId;
    /// The record has seen it go, and writes nothing more for it.
    bool isRecordedAsDeleted = false;
    OperationMove operationMove;

    /// A wheel of a component: the factor on the radius of its physics circle.
    double wheelPhysicScale = 1;

    bool isBrick() const { return blockType == BlockType::Block; }
    bool isWheel() const { return blockType == BlockType::Wheel; }
    bool isSticker() const { return blockType == BlockType::Paster; }

    /// The picture, to tint or to measure.
    Shape& view() const { return *view_; }

    /// Gives the piece its picture, on top of its other children.
    template <std::derived_from<Shape> T, typename... Args>
    T& addView(Args&&... args) {
        T& shape = add<T>(std::forward<Args>(args)...);
        setView(shape);
        return shape;
    }
    /// The same for a picture that is its child already.
    void setView(Shape& shape) { view_ = shape; }

private:
    Handle<Shape> view_;
};

/// The children that are pieces, back to front. A copy, safe to walk while they come and go; not to be kept.
std::vector<Piece*> piecesOf(const Group& group);

/// What `make` gives, or null when it throws for lack of a picture.
template <std::invocable Make>
auto tryToMake(const Make& make) -> decltype(&make()) {
    try {
        return &make();
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace tolvo::car
