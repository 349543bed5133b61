#pragma once

#include "engine/display/group.h"

namespace tolvo::track {

/// The clouds behind a track: a row three screens wide that drifts to the right and comes round again.
class Clouds : public Group {
public:
    Clouds();

    /// One frame.
    void drift();

private:
    struct Cloud {
        Handle<DisplayObject> picture;
        /// Units a frame.
        double speed = 0;
    };

    /// The row's ends, on screen.
    const double left_;
    const double right_;
    std::vector<Cloud> clouds_;
};

}  // namespace tolvo::track
