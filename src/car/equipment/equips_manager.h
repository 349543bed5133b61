#pragma once

#include <vector>

#include "car/equipment/equipment.h"

namespace tolvo::car {

class CarContext;

/// The live equipment of one car.
class EquipsManager {
public:
    /// Back to front.
    std::vector<Handle<Equipment>> equips;

    /// Makes and starts the equipment for the pieces of `pieces`, in `parent`, whose space is the same as theirs.
    static EquipsManager create(CarContext& ctx, const Group& pieces, Group& parent);

    bool hasAlarm() const { return !getAlarm().empty(); }
    /// The alarm lights.
    std::vector<Handle<Equipment>> getAlarm() const;
    void setAlarm(bool isOn) const;

    /// Removes this equipment with its smoke, and no other car's.
    void removeSelf();
};

}  // namespace tolvo::car
