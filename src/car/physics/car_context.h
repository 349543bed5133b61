#pragma once

#include <memory>
#include <string>

#include "car/physics/car_sounds.h"
#include "engine/display/group.h"
#include "engine/files/file_path.h"
#include "figures/game/game_context.h"

namespace tolvo::car {

class PhysicsCar;
struct CarData;
struct CarFolder;

/// What a physics car and its equipment read of their game. The host fills it in before it starts the car, and
/// derives from it to add its own.
class CarContext : public figures::GameContext {
public:
    /// The car's folder, ending in "/".
    std::string savedDir;
    BaseDir baseDir = BaseDir::Documents;
    /// The car document's width of the car in "body.png", in pixels; 0 when it gives none.
    double bodyImageWidth = 0;
    /// Never null.
    std::shared_ptr<CarSounds> sndMgr = std::make_shared<CarSounds>();

    /// The car that the child drives. Pipes and chimneys follow its speed, and their smoke stays behind in its
    /// group. A host that only shows cars leaves it empty, and they run all the time.
    Handle<PhysicsCar> car;
    /// Where smoke stays behind without such a car. Without this too, it rides along.
    Handle<Group> smokeLayer;

    /// Sets `savedDir`, `baseDir` and `bodyImageWidth`.
    void setCarFolder(const CarFolder& folder, const CarData& carData);
};

}  // namespace tolvo::car
