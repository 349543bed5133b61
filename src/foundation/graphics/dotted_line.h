#pragma once

#include "engine/core/color.h"
#include "engine/display/group.h"

namespace tolvo {

struct DottedLineOptions {
    Vec2 from;
    Vec2 to;
    double dash = 0;
    double gap = 0;
    double width = 4;
    Color color = kWhite;
};

/// A whole number of dashes from one point towards another; the last may end past it. The group's position is the
/// centre of its dashes.
class DottedLine : public Group {
public:
    explicit DottedLine(const DottedLineOptions& options);

    const double lineLength;
};

/// The same dashes, which can be cut down to a share of their length. They are one object, as a grid has thousands.
class VariableDottedLine : public Group {
public:
    explicit VariableDottedLine(const DottedLineOptions& options);

    /// A vertical line loses its top, and any other its right-hand end. The dashes that stay do not move.
    void shrink(double share);
    double percent() const { return percent_; }

private:
    Handle<Container> window_;
    Handle<Group> line_;
    double lineLength_;
    bool isVertical_;
    double percent_ = 1;
};

}  // namespace tolvo
