/*
 * Decides when the actions of one level object run. The constructor parses each known trigger's
 * script into actions up front, so errors show before play. Car contacts then arrive through
 * onCarContact(), while an "onCollidedWith" script listens to the object's own collisions. Contact
 * actions wait kContactDelayMs on the context's timers, but load and leave actions run at once.
 */
#include "track/script/object_triggers.h"

#include "level_doc/level_doc_loader.h"
#include "track/script/action_manager.h"

namespace tolvo::track {

ObjectTriggers::ObjectTriggers(ScriptRun& run, DisplayObject& object, const level_doc::ActionScript& scripts)
    : run_(run), object_(object) {
    for (const auto& [trigger, script] : scripts) {
        if (trigger == "onLoad") onLoad_ = parse(script);
        if (trigger == "onRoleCollied") onRoleCollied_ = parse(script);
        if (trigger == "onRepeatableCollided") onRepeatableCollided_ = parse(script);
        if (trigger == "onLeave") onLeave_ = parse(script);
        if (trigger == "onCollidedWith") parseWatch(script);
    }
}

void ObjectTriggers::onCarContact(CollisionPhase phase) {
    // Fires at the first contact only, for the life of these triggers.
    if (!std::exchange(hasMetCar_, true)) fireSoon(onRoleCollied_);
    if (phase == CollisionPhase::Began) {
        // Counts the touching shapes, so that a car of several parts counts as one visitor. If two
        // wheels arrive and leave, the count goes 1, 2, 1, 0: the collision fires at the first 1
        // and the leave at 0. An end without a counted beginning is ignored.
        if (++carContacts_ == 1) fireSoon(onRepeatableCollided_);
    } else if (carContacts_ > 0 && --carContacts_ == 0) {
        fire(onLeave_);
    }
}

ObjectTriggers::Actions ObjectTriggers::parse(std::string_view script) const {
    Actions actions;
    for (ActionText& text : parseScript(script)) {
        DisplayObject* target = object_.get();
        // Extracting removes "target" from the properties, so the action never sees it. Without
        // one, the action works on this object.
        if (const auto named = text.properties.extract("target")) {
            target = findInLevel(named.mapped());
            require(target != nullptr, "target {} not exist in {} (!{})", named.mapped(), levelNameOf(*object_),
                    uniqueNameOf(*object_));
        }
        actions.emplace_back(action_manager::create(run_, text, *target));
    }
    return actions;
}

void ObjectTriggers::parseWatch(std::string_view script) {
    const WatchScript watch = parseWatchScript(script);
    const Handle<DisplayObject> watched = watch.with ? findInLevel(*watch.with) : nullptr;
    if (watch.with && !watched) {
        throwError("OnCollidedWith target {} not exist in {}", *watch.with, levelNameOf(*object_));
    }
    // Parsed even when there is nothing to watch, so that a bad script still throws.
    const Actions actions = parse(watch.actions);
    if (!watched) return;

    watch_ = object_->collision.listen(*this, [this, watched, actions](const CollisionEvent& event) {
        if (!watched || event.other != watched) return;
        fireSoon(actions);
        // The watch fires once. Disconnecting comes last because it may release this callback
        // along with the actions it captured.
        watch_.disconnect();
    });
}

DisplayObject* ObjectTriggers::findInLevel(const std::string& uniqueName) const {
    const Handle<level_doc::LevelDocLoader>& level = level_doc::levelObjectOf(*object_)->loaderID;
    if (!level) return nullptr;
    for (const Handle<level_doc::LDSprite>& sprite : level->allLevelSprites()) {
        if (sprite && sprite->ldUniqueName == uniqueName) return sprite.get();
    }
    return nullptr;
}

void ObjectTriggers::fire(const Actions& actions) {
    // An action may end the run, and with it those after it.
    for (const Handle<LevelAction>& action : actions) {
        if (action) action->execute();
    }
}

void ObjectTriggers::fireSoon(const Actions& actions) const {
    // The callback holds its own copy of the handles, and fire() skips any whose action is gone by
    // then.
    if (!actions.empty()) run_.ctx->timerMgr.setTimeout(*this, kContactDelayMs, [actions] { fire(actions); });
}

}  // namespace tolvo::track
