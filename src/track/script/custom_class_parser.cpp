/*
 * Parses the scripts of a level's objects, runs their load actions, and then passes the car's
 * contacts on to the triggers of the object it touched. The triggers are attached to one
 * ScriptRun, which is itself attached to the context.
 */
#include "track/script/custom_class_parser.h"

#include "car/physics/physics_car.h"
#include "level_doc/nodes/level_object.h"
#include "track/script/object_triggers.h"

namespace tolvo::track {

CustomClassParser::CustomClassParser(LevelContext& ctx) : run_(attach<ScriptRun>(ctx)) {}

void CustomClassParser::registerObjects(const std::vector<Handle<DisplayObject>>& objects) {
    std::vector<Handle<ObjectTriggers>> inOrder;
    for (const Handle<DisplayObject>& object : objects) {
        const level_doc::LevelObject* node = object ? level_doc::levelObjectOf(*object) : nullptr;
        if (!node || !node->ldUserCustomInfo) continue;
        inOrder.emplace_back(attach<ObjectTriggers>(run_, *object, *node->ldUserCustomInfo));
        triggers_[object.get()] = inOrder.back();
    }
    // A separate pass, so that a bad script throws before any load action has changed the level. A
    // load action may destroy later triggers, hence the check.
    for (const Handle<ObjectTriggers>& triggers : inOrder) {
        if (triggers) triggers->load();
    }
    // A load action may have ended the run, and this parser with it.
    if (isAlive()) addCarCollisionTrigger();
}

void CustomClassParser::addCarCollisionTrigger() {
    if (!run_.ctx->car) return;
    run_.ctx->car->addCollisionCallBack(*this, [this](const CollisionEvent& event) {
        // A new object can have the address of one that a script destroyed.
        const auto found = triggers_.find(event.other.get());
        if (found != triggers_.end() && found->second->belongsTo(event.other)) found->second->onCarContact(event.phase);
    });
}

}  // namespace tolvo::track
