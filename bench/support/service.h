#pragma once

#include "tests/sharing/support/test_service.h"

namespace tolvo::bench {

/// The stand-in sharing service, with two pages of cars. It needs a running engine to be made. Unlike the tests' own
/// it keeps no note of its requests, which would count as the game's memory.
class StockedService {
public:
    StockedService() {
        for (int course = 1; course <= kCars; ++course) {
            const std::string archive = encodeZip(sharing::courseCar(std::to_string(course))).value();
            require(CarStore(folder_.path() + "/cars").add(archive).has_value(), "a car cannot be shared");
        }
        service_.start();
    }

    const ServiceSettings& settings() const { return service_.settings(); }

private:
    static constexpr int kCars = 12;

    ScratchFolder folder_;
    SharingService service_{folder_.path()};
};

}  // namespace tolvo::bench
