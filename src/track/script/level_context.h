#pragma once

#include <optional>

#include "car/physics/car_context.h"
#include "foundation/game/camera.h"

namespace tolvo::track {

/// A level is finished with this many stars, and failed with fewer.
inline constexpr int kStarsToFinish = 3;

/// What `event_dispatcher` sends when its script names no signal.
inline constexpr const char* SIG_DEFAULT = "default";

/// How scripts end a level. They cut the car's power and its engine sound themselves.
class LevelOutcome {
public:
    virtual ~LevelOutcome() = default;

    /// Stops listening to the child and driving the car. It comes before either of the others.
    virtual void pause() = 0;
    virtual void fail() = 0;
    virtual void finish(int stars) = 0;
};

/// A camera that scripts can keep from following along an axis.
class LockableCamera : public Camera {
public:
    using Camera::Camera;

    virtual void lockX(bool isLocked) = 0;
    virtual void lockY(bool isLocked) = 0;
};

/// What behaviour scripts read of their game. A host fills in what it has, and an action that needs something
/// else does nothing.
class LevelContext : public car::CarContext {
public:
    Handle<LockableCamera> camera;

    /// A track level's. It must last for as long as scripts run.
    LevelOutcome* outcome = nullptr;
    /// The host sets it back to 0 between runs.
    int starCount = 0;
    /// A track level's: the gravity that a boost bends and brings back.
    std::optional<Vec2> initGravity;

    /// The course game's: the road's middle layer, the front clouds, and the view that darkness covers.
    Handle<Group> grounds;
    Handle<Group> cloud1;
    Handle<Group> view;

    /// Where `event_dispatcher` sends its signals.
    Handle<Signals> game;
};

}  // namespace tolvo::track
