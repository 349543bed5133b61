#pragma once

#include "engine/core/owner.h"
#include "level_doc/format/node_info.h"

namespace tolvo::level_doc {

class LDSprite;

/// A sprite's movement along a list of points, each stretch taking the same time. It moves the sprite by
/// differences, so a sprite that is shifted goes on along a path shifted as much. It starts paused.
class LDPathNode : public Owner {
public:
    LDPathNode(LDSprite& sprite, std::vector<Vec2> points, PathInfo settings);

    const PathInfo& settings() const { return settings_; }
    const std::string& pathUniqueName() const { return settings_.name; }
    /// The point last reached, in the order of travel.
    int currentPoint() const { return currentPoint_; }

    bool isPaused() const { return isPaused_; }
    void start() { isPaused_ = false; }
    void pause() { isPaused_ = true; }
    /// Goes back to the first point, paused or not as before.
    void restart();

    /// Seconds for the whole path.
    void setSpeed(double seconds) { settings_.speed = seconds; }
    /// Switching it on reverses the points, and a path that has not set out then begins at its new first point.
    /// Switching it off leaves them as they are.
    void setStartAtEndPoint(bool startsAtEnd);
    /// False puts the sprite on the first point. True leaves it where it is.
    void setMoveUsingDelta(bool isRelative);
    void setCyclic(bool isCyclic) { settings_.isCyclic = isCyclic; }
    void setRestartsAtOtherEnd(bool restarts) { settings_.restartsAtOtherEnd = restarts; }
    void setFlipXAtEnd(bool flips) { settings_.flipX = flips; }
    void setFlipYAtEnd(bool flips) { settings_.flipY = flips; }
    void setOrientation(PathOrientation orientation) { settings_.orientation = orientation; }

private:
    int lastPoint() const { return static_cast<int>(points_.size()) - 1; }
    void step();
    void travel();
    void arrive();
    void moveTo(Vec2 pathPosition);
    void face(Vec2 direction);
    void reach(int point);

    LDSprite& sprite_;
    std::vector<Vec2> points_;
    PathInfo settings_;
    Vec2 pathPosition_;
    int currentPoint_ = 0;
    /// Seconds on the present stretch.
    double elapsed_ = 0;
    bool isPaused_ = true;
};

}  // namespace tolvo::level_doc
