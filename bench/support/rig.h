#pragma once

#include "tests/app/support/game_test.h"

namespace tolvo::bench {

/// The journeys' rig, outside any test: a headless engine at 1366 x 1024 in a home of its own, to start the game on.
class Rig : public app::GameTest {
public:
    using GameTest::home;
    using GameTest::launch;
    using GameTest::options;
    using GameTest::press;
    using GameTest::start;
    using GameTest::waitForScreen;

private:
    void TestBody() override {}
};

}  // namespace tolvo::bench
