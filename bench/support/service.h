#pragma once

#include "tests/sharing/support/test_service.h"

namespace tolvo::bench {

/// The stand-in sharing service, with two pages of cars. It needs a running engine to be made.
class StockedService : public sharing::TestService {
public:
    StockedService() {
        for (int course = 1; course <= kCars; ++course) addCar(sharing::courseCar(std::to_string(course)));
    }

private:
    static constexpr int kCars = 12;
};

}  // namespace tolvo::bench
