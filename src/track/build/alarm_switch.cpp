/*
 * Keeps the button, the car's alarm lights and the sirens in one state. Touches, show and hide all
 * go through setAlarm, which also records the state that resumeAlarm brings back.
 */
#include "track/build/alarm_switch.h"

#include "track/build/track_button.h"
#include "ui/buttons/ui.h"

namespace tolvo::track {

AlarmSwitch::AlarmSwitch(car::PhysicsCar& car, std::shared_ptr<SignalSoundManager> sounds)
    : car_(car), sounds_(std::move(sounds)) {
    name = "alarm";
    alarmButton_ = ui::newSwitchButton(
        *this, {.members = {trackButton("/scene/game/ui4-light-1.png", [this] { setAlarm(true); }),
                            trackButton("/scene/game/ui4-light-2.png", [this] { setAlarm(false); })}});
    hide();
}

void AlarmSwitch::show() {
    setAlarm(false);
    isVisible = car_->equipsMgr.hasAlarm();
}

void AlarmSwitch::hide() {
    setAlarm(false);
    isVisible = false;
}

void AlarmSwitch::setAlarm(bool isOn) {
    isOn_ = isOn;
    // Off may come from show or hide without a touch, so the button is turned back here.
    if (!isOn) alarmButton_->switchBack();
    car_->equipsMgr.setAlarm(isOn);
    soundSirens(isOn);
}

}  // namespace tolvo::track
