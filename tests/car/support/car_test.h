#pragma once

#include <algorithm>

#include "car/catalogue/lock_table.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::car {

/// How far this screen's grid lies from the desktop's, which starts at (-798, 0): a car's grid starts at the safe
/// area's top left.
inline Vec2 gridMovedFromTheDesktop() {
    return Vec2{screen().L, screen().T} - Vec2{-798, 0};
}

/// The pixels to a unit of a saved car's pictures: 0.3 on a screen of a pixel a unit; on one of fewer pixels, as
/// many as the workshop shows the car at.
inline double carPicturePixelsAUnit() {
    return std::max(0.3 * screen().RATIO, APP().config.game.carScale);
}

/// A test with the services of the screens and the lock table running.
class CarTest : public ui::UiTest {
protected:
    using UiTest::UiTest;

private:
    LockTable lockTable_;
};

}  // namespace tolvo::car
