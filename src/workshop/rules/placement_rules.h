#pragma once

#include <optional>
#include <vector>

#include "workshop/rules/placement.h"
#include "workshop/workbench.h"

namespace tolvo::workshop {

/// What the rules keep on a piece.
struct Placement : Owner {
    /// The finger's position as far as the piece has followed it. A piece that snaps lags behind or runs ahead.
    Vec2 followed;
    /// It has moved with the finger since the drag began.
    bool hasFollowed = false;
    /// It would be dropped on the palette or off the screen.
    bool flag = false;
    /// The place of its last good drop; nothing for a piece fresh from the palette.
    std::optional<Vec2> originPos;

    static Placement& of(car::Piece& piece) { return piece.attachOnce<Placement>(); }
};

/// Carries the pieces of one page through their drags: where they snap, whether they may stay, what covers what
/// and how many the car may have. One drag is `begin`, `checkOrder`, any number of `move`, and `ended`; `finger` is
/// a position on screen. The steps in which one set of rules differs from another are left to a subclass.
class PlacementRules {
public:
    enum class Amount { Increase, Decrease };

    virtual ~PlacementRules() = default;

    /// Whether the piece may not stay where it is. Only bricks are in each other's way.
    bool check(const car::Piece& piece) const { return piece.isBrick() && block(piece); }
    bool block(const car::Piece& brick) const;
    bool checkCarComplete() const;

    virtual void begin(car::Piece& piece, Vec2 finger);
    /// Puts the piece at its place in the drawing order.
    virtual void checkOrder(car::Piece& piece) = 0;
    /// The same at a drop, after which a lower brick lies behind a higher one, which so covers its studs.
    void checkOrderAtDrop(car::Piece& piece);
    /// The piece follows the finger, snaps, and is faded while its place is refused.
    void move(car::Piece& piece, Vec2 finger);
    /// The drop: the piece is placed, sent back to its last place or removed.
    void ended(car::Piece& piece, Vec2 finger);

    /// Counts a wheel or sticker in or out. A full car makes room by losing the newest piece of the kind.
    void amountControl(car::Piece& piece, Amount change);

protected:
    /// Takes the pieces that are in the build as placed.
    PlacementRules(Workbench& bench, std::vector<CellMask> masks);

    virtual Bounds paletteBounds() const = 0;
    /// `box` is where the finger would have the piece.
    virtual bool isOutside(const car::Piece& piece, const Bounds& box) const;
    /// Before the drop is judged.
    virtual void finishMove(car::Piece&, Vec2) {}
    /// Whether a brick that was sent back can stay there.
    virtual bool mayReturn(const car::Piece&) const { return true; }
    /// After a drop, or the loss of a piece to the limits.
    virtual void report(car::Piece&, car::Operation) {}

    Workbench& bench() const { return bench_; }
    Workspace workspace() const;
    Footprint footprint(const car::Piece& brick, const Bounds& box) const;
    /// Sets the piece's `flag` for the finger's position. Gives the way that the piece has to go.
    Vec2 testBounds(car::Piece& piece, Vec2 finger) const;
    /// Puts the brick beneath the first piece of the build that `covers` it, or else on top.
    void sinkBelow(car::Piece& brick, bool (*covers)(const car::Piece&)) const;
    std::vector<car::Piece*> wheelsOver(const car::Piece& piece) const;
    /// Removes the piece, and gives the step to report.
    car::Operation discard(car::Piece& piece);

private:
    car::Operation drop(car::Piece& piece);
    std::vector<Handle<car::Piece>>& placedLike(const car::Piece& piece);

    Workbench& bench_;
    std::vector<CellMask> masks_;
    /// Oldest first.
    std::vector<Handle<car::Piece>> wheels_;
    std::vector<Handle<car::Piece>> stickers_;
};

}  // namespace tolvo::workshop
