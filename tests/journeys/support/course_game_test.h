#pragma once

#include "course_game/scene_game.h"
#include "engine/files/files.h"
#include "foundation/helpers/display_tree.h"
#include "tests/app/support/game_test.h"
#include "tests/car/support/car_folders.h"

namespace tolvo::course_game {

/// Plays the course game by touches, with a copy of a course's car.
class CourseGameTest : public app::GameTest {
protected:
    static constexpr const char* kPoliceCar = "40";

    /// Starts the game on that road, and waits until the camera follows the car.
    void open(int level, std::string_view course = kPoliceCar) {
        const car::CarFolder mine = car::copyCourseCar(course, "mine");
        std::string document = files().read(mine.document()).value();
        // No course's car has an alarm light, so this one gets it in place of its driver.
        constexpr std::string_view kDriver = "pasters-character-spine-policeman";
        if (course == kPoliceCar) document.replace(document.find(kDriver), kDriver.size(), "equips-light-red-2");
        ASSERT_TRUE(files().write(mine.document(), document));
        start({.firstScreen = ui::scene_info::game({.courseName = "car", .levelID = level, .rolePathName = "mine"})});
        sim::waitMs(1200);
    }

    static CarGame& game() { return *Handle(dynamic_cast<SceneGame&>(*scenes().current()).game()); }
    /// Along the road.
    static double carX() { return game().playerCar().getBody().x(); }
    static bool isUp(std::string_view popup) { return findChild(scenes().current()->view(), popup) != nullptr; }

    static constexpr Vec2 kAhead{2000, 2300};
    static constexpr Vec2 kBehind{-300, 2300};

    /// Holds a finger down until then, and lifts it.
    [[nodiscard]] static bool driveUntil(const std::function<bool()>& isThere, Vec2 finger = kAhead) {
        sim::down(finger);
        const bool hasArrived = sim::waitUntil(isThere, 40'000);
        sim::up(finger);
        return hasArrived;
    }

    /// A car that lands on its roof is tapped upright.
    [[nodiscard]] static bool driveToFinish() {
        return driveUntil([] {
            const DisplayObject& body = game().playerCar().getBody();
            if (std::cos(toRadians(body.rotation())) < 0) {
                sim::up(kAhead);
                sim::waitMs(1000);
                sim::tap(body.localToContent());
                sim::waitMs(1000);
                sim::down(kAhead);
            }
            return isUp("finishPopup");
        });
    }

    /// Taps a popup's button once the popup has come to rest, and waits for what follows.
    static void choose(std::string_view button) {
        sim::waitMs(400);
        sim::tapOn(button);
        sim::waitMs(2000);
    }
};

}  // namespace tolvo::course_game
