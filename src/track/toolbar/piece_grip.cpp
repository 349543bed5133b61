#include "track/toolbar/piece_grip.h"

#include "engine/input/touches.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::track {
namespace {

constexpr double kLongPressMs = 200;
constexpr double kPressSlack = 20;

int fingersOnPieces() {
    return TouchRecordMgr().getTargetTouchCount(
        [](const DisplayObject& target) { return dynamic_cast<const BarPiece*>(&target) != nullptr; });
}

}  // namespace

bool PieceGrip::touch(BarPiece& piece, const ui::DragTouch& event, bool isSelected) {
    if (event.phase == TouchPhase::Began) {
        if (piece.stopReceiveTouchEvent || !(event.fake || piece.isHitAt(event.position))) return false;
        if (!isHeld()) take(piece, event, isSelected);
        return true;
    }
    if (!isHeld() || event.id != hold_.finger()) return false;
    if (event.isOver()) {
        lift();
    } else if (fingersOnPieces() <= 1) {
        isDragging() ? moveDrag(event.position) : movePress(event);
    }
    return true;
}

void PieceGrip::letGo() {
    if (hold_.isHeld()) touches().releaseFocus(hold_.finger());
    hold_.letGo();
    pressTimer_.cancel();
    piece_.reset();
}

void PieceGrip::take(BarPiece& piece, const TouchEvent& event, bool isSelected) {
    piece_ = piece;
    lastPoint_ = event.position;
    hasMoved_ = false;
    pressedAt_ = event.time - event.lateMs;
    hold_.take(*this, event.id, [this] { lift(); });
    touches().setFocus(piece, event.id);
    if (!isSelected) pressTimer_ = timers().after(*this, kLongPressMs, [this] { pickedUp.emit(*piece_); });
}

void PieceGrip::movePress(TouchEvent event) {
    if (distance(lastPoint_, event.position) <= kPressSlack) return;
    if (event.time - pressedAt_ >= kLongPressMs) return holdBeforePull(event.position);
    letGo();
    event.phase = TouchPhase::Began;
    slidOff.emit(event);
}

void PieceGrip::holdBeforePull(Vec2 point) {
    // The game fell behind while the finger rested, or stood still while it went down and pulled, and gave up the
    // time in which the long press would have come. The finger may have rested for as long as the long press, so
    // it has the piece, which catches up with the whole pull.
    pressTimer_.cancel();
    pickedUp.emit(*piece_);
    if (piece_) moveDrag(point, true);
}

void PieceGrip::moveDrag(Vec2 point, bool catchesUp) {
    if (!std::exchange(hasMoved_, true)) {
        startedMoving.emit();
        if (!piece_) return;
        // A piece from the bar jumps to the finger; one in the level must not, unless it catches up with a pull.
        if (!catchesUp && !piece_->firstStep) lastPoint_ = point;
    }
    const Group& space = *piece_->parent();
    piece_->translate(space.contentToLocal(point) - space.contentToLocal(lastPoint_));
    lastPoint_ = point;
}

void PieceGrip::lift() {
    const Handle<BarPiece> dragged = isDragging() ? piece_ : Handle<BarPiece>();
    letGo();
    if (dragged) dropped.emit(*dragged);
}

}  // namespace tolvo::track
