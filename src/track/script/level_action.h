#pragma once

#include "engine/physics/body.h"
#include "track/script/script_run.h"
#include "track/script/type_parser.h"

namespace tolvo::track {

/// What a contact sets off happens this much later, once the bodies have met in full.
inline constexpr double kContactDelayMs = 20;

/// What an action is made from. A kind's constructor reads its properties from `properties`.
struct ActionSetup {
    ScriptRun& run;
    DisplayObject& target;
    TypeParser& properties;
};

/// One action of a script. It may be executed any number of times.
class LevelAction : public Owner {
public:
    explicit LevelAction(const ActionSetup& setup) : run_(setup.run), target_(setup.target) {}

    /// Milliseconds on the context's timers.
    double delay = 0;
    /// The properties that its kind does not declare.
    SignalExtension extension;

    void execute();

protected:
    /// Before the first `start`.
    virtual void init() {}
    virtual void start() = 0;

    ScriptRun& run() const { return run_; }
    LevelContext& ctx() const { return *run_.ctx; }
    /// Each is null when there is none, or none any more.
    DisplayObject* target() const { return target_.get(); }
    Body* targetBody() const { return target_ ? bodyOf(*target_) : nullptr; }
    car::PhysicsCar* playerCar() const;

private:
    void executeNow();

    ScriptRun& run_;
    Handle<DisplayObject> target_;
    bool isInitialized_ = false;
};

/// The object's size in its parent, were it not turned.
Size scaledSize(const DisplayObject& object);

/// For messages: the object's unique name, and the file of its level. "nil" stands for a missing one.
std::string uniqueNameOf(DisplayObject& object);
std::string levelNameOf(DisplayObject& object);

}  // namespace tolvo::track
