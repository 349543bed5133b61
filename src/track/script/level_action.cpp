/*
 * Runs a script action at once or after its delay, with a one-time init() before the first
 * start(), and supplies the sizes and names that actions use.
 */
#include "track/script/level_action.h"

#include "car/physics/physics_car.h"
#include "level_doc/nodes/level_object.h"

namespace tolvo::track {
namespace {

std::string fieldOf(DisplayObject& object, std::string level_doc::LevelObject::*field) {
    const level_doc::LevelObject* node = level_doc::levelObjectOf(object);
    return node && !(node->*field).empty() ? node->*field : "nil";
}

}  // namespace

void LevelAction::execute() {
    if (delay > 0) {
        ctx().timerMgr.setTimeout(*this, delay, [this] { executeNow(); });
    } else {
        executeNow();
    }
}

void LevelAction::executeNow() {
    // The flag is set before init() runs, so an init() that throws is not tried again.
    if (!std::exchange(isInitialized_, true)) init();
    start();
}

car::PhysicsCar* LevelAction::playerCar() const {
    return ctx().car.get();
}

Size scaledSize(const DisplayObject& object) {
    // A mirrored object has a negative scale: width 50 at xScale -2 gives 100, not -100.
    return {object.width() * std::abs(object.xScale()), object.height() * std::abs(object.yScale())};
}

std::string uniqueNameOf(DisplayObject& object) {
    return fieldOf(object, &level_doc::LevelObject::ldUniqueName);
}

std::string levelNameOf(DisplayObject& object) {
    return fieldOf(object, &level_doc::LevelObject::levelName);
}

}  // namespace tolvo::track
