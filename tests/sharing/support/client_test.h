#pragma once

#include "foundation/config/app.h"
#include "sharing/network_manager.h"
#include "tests/car/support/car_test.h"
#include "tests/sharing/support/test_service.h"

namespace tolvo::sharing {

/// A base, so that the service runs before the game is told where it is.
struct WithService {
    TestService service;
};

/// A test with the stand-in service, a bare screen and that screen's client.
class ClientTest : protected WithService, public car::CarTest {
protected:
    ClientTest() : CarTest({}, service.settings()) {}

    /// Callbacks that count their calls.
    auto done() {
        return [this](const auto&...) { ++successes; };
    }
    Callback failed() {
        return [this] { ++failures; };
    }

    ui::MyScene& scene = enter();
    NetworkManager& client = scene.attach<NetworkManager>(scene, APP().config.network);
    int successes = 0;
    int failures = 0;
};

}  // namespace tolvo::sharing
