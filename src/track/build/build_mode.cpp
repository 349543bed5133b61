/*
 * Routes touches to `pan_` and, each frame, keeps the tool kit's target in view. Fingers are
 * tracked even while the grip holds a piece, so a later pan starts from their current places. The
 * pan in `keepInSight` reports the move that the ground really made, and that result drives a
 * dragged piece.
 */
#include "track/build/build_mode.h"

#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "foundation/helpers/numbers.h"
#include "track/build/boundary.h"

namespace tolvo::track {
namespace {

/// This much of the tool kit's top may be out of sight.
constexpr double kKitMargin = 20;
/// How far a piece that is held against an edge travels through the level each frame.
constexpr double kScrollStep = 15;

}  // namespace

BuildMode::BuildMode(LevelView& view, BuildToolbar& toolbar) : view_(view), toolbar_(toolbar), pan_(attach<Pan>(view)) {
    touches().touch.listen(*this, [this](const TouchEvent& event) { return onTouch(event); });
    gameClock().enterFrame.listen(*this, [this] { onFrame(); });
    toolbar.grip().slidOff.listen(*this, [this](const TouchEvent& event) { onTouch(event); });
}

bool BuildMode::onTouch(const TouchEvent& event) {
    const bool isPieceHeld = toolbar_->grip().isHeld();
    if (event.phase == TouchPhase::Began) {
        if (!isPieceHeld) toolbar_->deselect();
        pan_.addFinger(event.id, event.position);
    } else if (event.phase == TouchPhase::Moved) {
        pan_.moveFinger(event.id, event.position, isPieceHeld);
    }
    return true;
}

void BuildMode::onFrame() {
    view_->clouds().drift();
    BarPiece* piece = toolbar_->toolKit().getTarget();
    if (!piece) return;
    toolbar_->admit(*piece);
    if (!piece->firstStep) keepInSight(*piece);
    toolbar_->toolKit().follow();
}

void BuildMode::keepInSight(BarPiece& piece) {
    // The kit has to be at the piece before its bounds are read. `onFrame` calls this again
    // afterwards, since the pan and the translate below shift things.
    toolbar_->toolKit().follow();
    Bounds box = piece.tiedBlock().contentBounds();
    // With the kit's top at 100, the box starts at 120.
    box.yMin = toolbar_->toolKit().contentBounds().yMin + kKitMargin;
    const Vec2 moved = view_->pan(-overhang(box, view_->viewBoundary));
    // The piece goes against the ground's move, which holds it at the edge: a pan that gives x =
    // -40 sends it 15 to the right.
    if (toolbar_->grip().isDragging()) piece.translate({-sign(moved.x) * kScrollStep, -sign(moved.y) * kScrollStep});
}

}  // namespace tolvo::track
