#pragma once

#include <map>
#include <vector>

#include "track/script/level_context.h"

namespace tolvo::figures {
class AnimatedRole;
}

namespace tolvo::track {

class Dust;
class Fountain;
class JointAction;
class Weather;

/// What is made once for a level object, and shared by all the actions on it.
struct TargetState {
    Handle<figures::AnimatedRole> role;
    Handle<Fountain> fountain;
    bool isWater = false;
};

/// What the actions of one run share. They are attached to it, and so end with it.
class ScriptRun : public Owner {
public:
    explicit ScriptRun(LevelContext& context) : ctx(context) {}

    const Handle<LevelContext> ctx;
    /// The joints that `physic_to_static` can undo, oldest first.
    std::vector<Handle<JointAction>> physicsJoints;
    std::map<std::string, Handle<Weather>> weather;
    Handle<Dust> dust;
    Handle<DisplayObject> darkness;
    Timer speedUpTimer;

    TargetState& stateOf(const DisplayObject& target) { return targets_[&target]; }

    /// The object is removed when the run ends.
    template <std::derived_from<DisplayObject> T>
    T& keepForRun(T& object) {
        made_.emplace_back(object);
        return object;
    }

private:
    void onEnd() override;

    /// Every target is older than the run, so no two of them ever have one address.
    std::map<const DisplayObject*, TargetState> targets_;
    std::vector<Handle<DisplayObject>> made_;
};

}  // namespace tolvo::track
