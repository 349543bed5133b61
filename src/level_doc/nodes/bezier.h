#pragma once

#include "engine/display/group.h"
#include "level_doc/nodes/level_object.h"

namespace tolvo::level_doc {

/// A chain of curves or straight lines. It can be drawn, be solid, and be a path for sprites. One that is solid
/// gets its body as it is made, so the physics world must have been started.
class LDBezier : public Group, public LevelObject {
public:
    explicit LDBezier(const BezierInfo& info);

    /// Empty unless it is a path. A curve's own end is not among them.
    const std::vector<Vec2>& ldPathPoints() const { return pathPoints_; }

private:
    void drawLines(const BezierInfo& info);
    void addBody(const BezierInfo& info);

    std::vector<Vec2> pathPoints_;
};

}  // namespace tolvo::level_doc
