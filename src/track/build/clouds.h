#pragma once

#include "engine/display/group.h"

namespace tolvo::track {

/// The clouds behind a track: a row three screens wide that drifts to the right and comes round again.
class Clouds : public Group {
public:
    /// In a changing wind, a cloud comes round at a new speed.
    enum class Wind { Steady, Changing };

    explicit Clouds(Wind wind = Wind::Steady);

    /// One frame.
    void drift();

private:
    struct Cloud {
        Handle<DisplayObject> picture;
        /// Units a frame.
        double speed = 0;
    };

    const Wind wind_;
    /// The row's ends, on screen.
    const double left_;
    const double right_;
    std::vector<Cloud> clouds_;
};

}  // namespace tolvo::track
