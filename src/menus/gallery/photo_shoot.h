#pragma once

#include "car/document/car_folder.h"
#include "engine/display/group.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"

namespace tolvo::menus {

/// Shows a car alone on white, saves that into the photo library and removes itself. It takes every touch meanwhile.
class PhotoShoot : public Container {
public:
    explicit PhotoShoot(const car::CarFolder& folder);

private:
    void shoot();

    TimerManager timerMgr_{*this};
    TransitionManager transMgr_{*this};
    Handle<Group> car_;
};

}  // namespace tolvo::menus
