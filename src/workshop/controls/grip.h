#pragma once

#include "engine/display/display_object.h"

namespace tolvo::workshop {

/// An object's hold on the one finger that drags it. Other fingers mean nothing to it meanwhile.
class Grip : public Owner {
public:
    /// What a touch event is to the drag.
    enum class Step { None, Began, FirstMove, Move, Ended };

    /// The grip of an object, made when it has none.
    static Grip& of(DisplayObject& object) { return object.attachOnce<Grip>(); }

    /// Takes the finger's focus as the drag begins, and lets it go as it ends or is cancelled.
    Step follow(DisplayObject& object, const TouchEvent& event);

    bool isHeld() const { return finger_ != kNoFinger; }
    /// Where the finger was last seen. A cancel that the game makes up has no position of its own.
    Vec2 position() const { return position_; }

private:
    TouchId finger_ = kNoFinger;
    Vec2 position_;
    bool hasMoved_ = false;
};

}  // namespace tolvo::workshop
