#pragma once

#include "engine/display/group.h"

namespace tolvo::workshop {

/// The strip along the bottom of the screen that a palette's lists lie on. Its origin is the centre of its base.
class Tray : public Group {
public:
    Tray();

    /// The base's size, which is the room for a list.
    Size room() const { return room_; }

    /// Puts the tray, with the lists that it has by now, at the screen's left edge plus `shift`, and with its centre
    /// this share of its height above the bottom edge.
    void place(double shift, double share);
    /// Its box on screen as it was placed, wherever it has slid since.
    Bounds getBounds() const { return bounds_; }

private:
    Handle<DisplayObject> base_;
    Size room_;
    Bounds bounds_;
};

}  // namespace tolvo::workshop
