#pragma once

#include "workshop/build_page.h"
#include "workshop/rules/placement_rules.h"

namespace tolvo::workshop {

/// The rules that both pages build by. They keep the page's step bar and the building record up to date.
class Rules : public PlacementRules {
public:
    Rules(Workbench& bench, BuildPage& page) : PlacementRules(bench, carBodyMasks()), page_(page) {}

    /// Notes the drawing order too, so it comes before `checkOrder`, which may change that.
    void begin(car::Piece& piece, Vec2 finger) override;
    /// Bricks lie beneath everything else, and a wheel stays over the stickers that it touches.
    void checkOrder(car::Piece& piece) override;
    /// The last word on a piece's place as the finger lifts: a brick snaps once more, and so does a new piece that
    /// has not yet followed the finger; any other piece gets `endCheck`.
    void finishMove(car::Piece& piece, Vec2 finger) override;
    /// Sets `flag` and the alpha of a wheel or sticker, without moving it.
    void endCheck(car::Piece& piece, Vec2 finger) const { testBounds(piece, finger); }

    /// Takes away the pieces of a reopened car that no finger could reach on this screen.
    void removeUnreachable();

private:
    Bounds paletteBounds() const override { return page_.getBounds(); }
    bool mayReturn(const car::Piece& brick) const override { return !block(brick); }
    void report(car::Piece& piece, car::Operation operation) override;
    bool hasOrderChanged() const;

    BuildPage& page_;
};

}  // namespace tolvo::workshop
