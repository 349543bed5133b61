#pragma once

#include "car/physics/physics_car.h"
#include "track/build/sound_manager.h"
#include "ui/buttons/switch_button.h"

namespace tolvo::track {

/// The button that turns a car's alarm lights and their sirens on and off. A car without any never shows it.
class AlarmSwitch : public Group {
public:
    /// It starts hidden.
    AlarmSwitch(car::PhysicsCar& car, std::shared_ptr<SignalSoundManager> sounds);

    /// Both switch the alarm off.
    void show();
    void hide();

    /// Only the sirens pause; the lights flash on.
    void pauseAlarm() const { soundSirens(false); }
    void resumeAlarm() const { soundSirens(isOn_); }

private:
    void setAlarm(bool isOn);
    void soundSirens(bool isOn) const { sounds_->light(car_->equipsMgr.getAlarm(), isOn); }

    Handle<car::PhysicsCar> car_;
    std::shared_ptr<SignalSoundManager> sounds_;
    Handle<ui::SwitchButton> alarmButton_;
    bool isOn_ = false;
};

}  // namespace tolvo::track
