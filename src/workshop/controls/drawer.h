#pragma once

#include "engine/display/display_object.h"

namespace tolvo::workshop {

/// Slides an object off the screen and back to the place it had when the drawer was made. A slide in the direction of
/// the last one does nothing. Times are milliseconds.
class Drawer {
public:
    static constexpr double kSlideMs = 300;

    /// The edge of the screen that the object leaves by. It goes as far as it is wide or high.
    enum class Edge { Left, Right, Top, Bottom };

    Drawer() = default;
    Drawer(DisplayObject& object, Edge edge);

    void slideIn(double time = kSlideMs, double delay = 0) const;
    void slideOut(double time = kSlideMs) const;
    void jumpOut() const;

private:
    Handle<DisplayObject> object_;
    Vec2 shown_;
    Vec2 hidden_;
};

}  // namespace tolvo::workshop
