#pragma once

#include <vector>

#include "track/weather/rain_particle.h"
#include "track/weather/weather.h"

namespace tolvo::track {

/// Slanting drops, under the rest of the storm.
class Rain : public Weather {
public:
    Rain();

private:
    void step() override;
    void onFalling(bool isFalling) override { rainParticle_->setEmitting(isFalling); }

    /// Of each drop. The drops are the first children.
    std::vector<Vec2> starts_;
    Handle<RainParticle> rainParticle_;
};

}  // namespace tolvo::track
