#pragma once

#include "engine/physics/collision_event.h"
#include "level_doc/format/node_info.h"
#include "track/script/level_action.h"

namespace tolvo::track {

/// The parsed scripts of one level object, and what decides when each of them runs.
class ObjectTriggers : public Owner {
public:
    /// Throws for a bad script.
    ObjectTriggers(ScriptRun& run, DisplayObject& object, const level_doc::ActionScript& scripts);

    bool belongsTo(const Handle<DisplayObject>& object) const { return object && object_ == object; }

    void load() const { fire(onLoad_); }
    /// A shape of the car began or ceased to touch the object.
    void onCarContact(CollisionPhase phase);

private:
    using Actions = std::vector<Handle<LevelAction>>;

    Actions parse(std::string_view script) const;
    void parseWatch(std::string_view script);
    DisplayObject* findInLevel(const std::string& uniqueName) const;
    static void fire(const Actions& actions);
    void fireSoon(const Actions& actions) const;

    ScriptRun& run_;
    Handle<DisplayObject> object_;
    Actions onLoad_;
    Actions onRoleCollied_;
    Actions onRepeatableCollided_;
    Actions onLeave_;
    Connection watch_;
    bool hasMetCar_ = false;
    int carContacts_ = 0;
};

}  // namespace tolvo::track
