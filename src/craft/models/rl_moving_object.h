#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/tweens.h"
#include "figures/game/game_context.h"

namespace tolvo::craft {

/// Walks a display object left and right, turning it round at the edges of its walking area. Attach one to the
/// object: it works while the object lives and the game is not paused, and its turns run in the game's registry.
class RlMovingObject : public Owner {
public:
    static constexpr double kTurnMs = 200;
    /// Whether the object has reached that edge of its walking area.
    using EdgeTest = std::function<bool()>;
    using EdgeListener = std::function<void(int edge)>;
    using MovingListener = std::function<void(bool isNearEdge)>;

    /// `facing` is +1 when the object's picture looks right at a positive x scale, -1 when it looks left; it is
    /// also the first direction.
    static RlMovingObject& extend(figures::GameContext& context, DisplayObject& object, int facing);

    RlMovingObject(figures::GameContext& context, DisplayObject& object, int facing);

    EdgeTest isArrivedRightEdge;
    EdgeTest isArrivedLeftEdge;
    /// The direction towards a point of the screen.
    std::function<int(Vec2)> whichDir;

    double getMoveSpeed() const { return moveSpeed_; }
    int getMoveDir() const { return moveDir_; }
    /// Units a frame.
    void setMoveSpeed(double speed) { moveSpeed_ = speed; }
    /// Without a turn.
    void move(double speed, std::optional<int> direction = {});
    void noMove() { moveSpeed_ = 0; }
    /// Towards the other side without a direction. Nothing during a turn or for the direction held.
    void turnDir(std::optional<int> direction = {});
    void turnDirToScreenPosition(Vec2 point);
    void turnDirToObject(const DisplayObject& other);
    bool isNearEdge() const { return isNearEdge_; }
    bool isTurning() const { return turnTransition_.isActive(); }
    /// The edge last entered: +1 right, -1 left.
    int nearWhichEdge() const { return nearWhichEdge_; }

    void onEnterEdge(int edge);
    void onLeaveEdge(int edge);
    void onMoving();

    void addEnterEdgeListener(EdgeListener listener) { enterEdge_.push_back(std::move(listener)); }
    void addLeaveEdgeListener(EdgeListener listener) { leaveEdge_.push_back(std::move(listener)); }
    void addMovingListener(MovingListener listener) { moving_.push_back(std::move(listener)); }
    /// Every listener of the kind.
    void removeEnterEdgeListeners() { enterEdge_.clear(); }
    void removeLeaveEdgeListeners() { leaveEdge_.clear(); }
    void removeMovingListeners() { moving_.clear(); }
    const std::vector<EdgeListener>& getEnterEdgeListeners() const { return enterEdge_; }
    const std::vector<EdgeListener>& getLeaveEdgeListeners() const { return leaveEdge_; }
    const std::vector<MovingListener>& getMovingListeners() const { return moving_; }

    /// One frame's step.
    void step();

private:
    figures::GameContext& context_;
    DisplayObject& object_;
    const int facing_;
    double moveSpeed_ = 0;
    int moveDir_;
    Transition turnTransition_;
    bool isNearEdge_ = false;
    int nearWhichEdge_ = 0;
    std::vector<EdgeListener> enterEdge_;
    std::vector<EdgeListener> leaveEdge_;
    std::vector<MovingListener> moving_;
};

}  // namespace tolvo::craft
