/*
 * Drives the car from touches: a new finger sets power and direction, and the frame listener moves
 * the car while the mode is not paused. Lifting a finger, pausing and ending all go through
 * `cutPower`, which silences the car's movement too.
 */
#include "track/build/run_mode.h"

#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::track {

RunMode::RunMode(LevelView& view, car::PhysicsCar& car, std::shared_ptr<car::CarSounds> sounds, Callback onFallenOut)
    : view_(view), car_(car), sounds_(std::move(sounds)), onFallenOut_(std::move(onFallenOut)) {
    touches().touch.listen(*this, [this](const TouchEvent& event) { return onTouch(event); });
    gameClock().enterFrame.listen(*this, [this] { onFrame(); });
    // A button or a popup may swallow the driving finger's lift.
    touches().fingerEnded.listen(*this, [this](const TouchEvent&) {
        if (TouchRecordMgr().getAllTouchCount() == 0) cutPower();
    });
}

void RunMode::setPaused(bool isPaused) {
    isPaused_ = isPaused;
    cutPower();
}

bool RunMode::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        car_->setPower(true);
        // The side is judged on screen once, as the finger lands; sliding it across the car does
        // not turn the drive.
        car_->setDriveDir(event.position.x < car_->getBody().localToContent().x ? -1 : 1);
    } else if (event.isOver()) {
        cutPower();
    }
    return true;
}

void RunMode::onFrame() {
    if (isPaused_) return;
    car_->drive();
    view_->clouds().drift();
    // Fires on each unpaused frame that finds the car too deep.
    if (view_->hasFallenOut(car_->getBody())) onFallenOut_();
}

void RunMode::cutPower() {
    // The car may be gone when `onEnd` comes here; the sounds are co-owned, so they are still
    // there.
    if (car_) car_->setPower(false);
    sounds_->carMoveStop();
}

}  // namespace tolvo::track
