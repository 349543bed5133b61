#pragma once

#include "engine/time/timers.h"
#include "track/toolbar/bar_piece.h"

namespace tolvo::track {

/// The one finger that holds a piece. A selected piece follows it at once, and any other after a long press; a finger
/// that slides off before then lets go. The press is timed by the touches' own time, so that a game that stalls or
/// falls behind while the finger rests does not cut it short. While a second finger rests on a piece, nothing moves.
class PieceGrip : public Owner {
public:
    using Owner::Owner;

    /// A long press has taken hold of the piece.
    Event<BarPiece&> pickedUp;
    /// The first move of a drag.
    Event<> startedMoving;
    Event<BarPiece&> dropped;
    /// With a Began for the finger, where it is now.
    Event<const TouchEvent&> slidOff;

    /// Takes a piece's touches. True for those that are meant for it.
    bool touch(BarPiece& piece, const ui::DragTouch& event, bool isSelected);

    bool isHeld() const { return static_cast<bool>(piece_); }
    bool isDragging() const { return isHeld() && !pressTimer_.isActive(); }
    /// Nobody is told.
    void letGo();

private:
    void take(BarPiece& piece, const TouchEvent& event, bool isSelected);
    void movePress(TouchEvent event);
    /// The finger rested long enough, though the game saw its pull before it saw the time pass.
    void holdBeforePull(Vec2 point);
    /// Moves the piece with the finger. At the first move a placed piece takes hold where the finger is, unless it
    /// `catchesUp` with a pull that came before the long press was seen.
    void moveDrag(Vec2 point, bool catchesUp = false);
    void lift();

    Handle<BarPiece> piece_;
    ui::FingerHold hold_;
    Timer pressTimer_;
    /// Where the press began, or the finger last moved the piece.
    Vec2 lastPoint_;
    bool hasMoved_ = false;
    /// The earliest time at which the finger may have gone down.
    double pressedAt_ = 0;
};

}  // namespace tolvo::track
