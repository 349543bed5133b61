#pragma once

#include "tools/baker/core/source.h"

namespace tolvo::baker {

/// A line from left to right: the top or the underside of a road block, in units from its top left corner.
class Profile {
public:
    /// Reads "0,200 500,200 ~1000,0": points joined straight or, where one is marked, by an S-bend (~), a bend that
    /// starts level (/) or one that ends level (\). A point at the same x as the one before is refused.
    Profile(const Line& line, const std::string& text);

    /// Bends are cut into short straight pieces.
    const std::vector<Vec2>& points() const { return points_; }
    /// Beyond either end it is level.
    double at(double x) const;

private:
    std::vector<Vec2> points_;
};

}  // namespace tolvo::baker
