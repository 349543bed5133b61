#pragma once

#include <vector>

#include "engine/display/group.h"

namespace tolvo::menus {

struct CloudMotion {
    /// How far a cloud rises and sinks.
    double bob = 0;
    /// Each cloud bobs at a whole multiple of the slowest rate, up to this.
    int fastestRate = 1;
    /// Units a frame to the right. A cloud that leaves the screen comes back from the left.
    double drift = 0;
};

/// Keeps the children of a group afloat. Attach it to whatever it should end with.
class Clouds : public Owner {
public:
    Clouds(const Group& sky, CloudMotion motion);

private:
    struct Cloud {
        Handle<DisplayObject> picture;
        double restY = 0;
        /// Radians a millisecond.
        double flowingRatio = 0;
    };

    void move(const Cloud& cloud) const;

    CloudMotion motion_;
    std::vector<Cloud> clouds_;
};

}  // namespace tolvo::menus
