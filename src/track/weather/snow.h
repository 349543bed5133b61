#pragma once

#include <vector>

#include "track/weather/weather.h"

namespace tolvo::track {

class Snow : public Weather {
public:
    Snow();

private:
    void step() override;

    Bounds field_;
    /// Of each child, in units a frame.
    std::vector<double> speeds_;
};

}  // namespace tolvo::track
