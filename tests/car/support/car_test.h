#pragma once

#include "car/catalogue/lock_table.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::car {

/// A test with the services of the screens and the lock table running.
class CarTest : public ui::UiTest {
protected:
    using UiTest::UiTest;

private:
    LockTable lockTable_;
};

}  // namespace tolvo::car
