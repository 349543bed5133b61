#pragma once

#include "engine/display/group.h"

namespace tolvo::car {

/// A piece of a car that moves: a figure or a chimney. Its `name` is its kind, such as "light_green".
class Equipment : public Group {
public:
    virtual void startPlay() = 0;
    virtual void stopPlay() = 0;
    virtual bool isPlaying() const = 0;

protected:
    /// The drive speed from which pipes fire and chimneys smoke.
    static constexpr double kWorkingSpeed = 50;
};

}  // namespace tolvo::car
