#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/car/support/car_test.h"
#include "ui/screens/logo.h"

namespace tolvo::menus {

/// A test with the menu screens registered. The workshop and the track are empty screens that keep their `info`.
class MenusTest : public car::CarTest {
protected:
    /// A device's profile, as another platform when `platform` is given.
    explicit MenusTest(std::string_view device = "desktop", std::string_view platform = {});

    /// Goes there as the game does, behind the overlay.
    static void visit(const ui::SceneDescriptor& descriptor);
    /// Waits until the screen is shown and takes touches, and gives what it was told. Throws when it never is.
    static const ui::SceneInfo& arriveAt(std::string_view name);
    /// Waits for longer than any change of screen takes, and tells whether this one is still there, uncovered.
    static bool staysOnScreen();

    /// Lists copies of a course's car, oldest first. They lack "body.png", which level select must draw.
    static void keepCars(const std::vector<std::string>& names);
    /// Swipes to the next page, from a card, and waits for it.
    static void turnPage();

private:
    ui::Splash splash_;
};

}  // namespace tolvo::menus
