#pragma once

#include "engine/display/group.h"

namespace tolvo::track {

/// Weather over the whole screen. It belongs on the stage, and falls from the moment it is made.
class Weather : public Group {
public:
    /// Hides it and keeps it still. Each of the two is harmless the second time.
    void pause();
    void resume();

protected:
    Weather();

    /// One frame.
    virtual void step() = 0;
    /// After each pause, and each resume that ends one.
    virtual void onFalling(bool /*isFalling*/) {}
};

/// A whole number from `low` to `high`, by chance.
double randomWhole(double low, double high);

}  // namespace tolvo::track
