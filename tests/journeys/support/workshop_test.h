#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "car/document/car_folder.h"
#include "car/document/saved_cars.h"
#include "engine/audio/audio.h"
#include "foundation/config/screen_metrics.h"
#include "tests/app/support/game_test.h"
#include "tests/journeys/support/workshop_play.h"

namespace tolvo::play {

/// A test that plays the workshop in the whole game.
class WorkshopTest : public app::GameTest {
protected:
    using GameTest::GameTest;

    /// Each starts the game afresh in the workshop, and waits for the palette.
    void openCourse(std::string_view key) { open(ui::scene_info::draw(1, std::string(key))); }
    void openNewCar() { openCourse(ui::course::FREE); }
    void reopen(const car::CarFolder& folder) { open(ui::scene_info::draw(1, "free", folder.document().name)); }

    /// Presses go, and gives the folder of the newest car once level select is up.
    static car::CarFolder saveCar() {
        pressGo();
        waitForScreen(ui::scene_info::kLevelSelect);
        return car::CarFolder::saved(car::SavedCars().list().back().name);
    }

    /// Whether a sound with this in its file's name is playing.
    static bool sounds(std::string_view file) {
        return std::ranges::any_of(audio().playingFiles(),
                                   [file](const std::string& each) { return each.find(file) != std::string::npos; });
    }

    static Vec2 middleOf(const DisplayObject& object) { return object.contentBounds().center(); }
    static Vec2 onThePalette() { return {screen().CX, screen().B - 150}; }

private:
    void open(const ui::SceneDescriptor& workshop) {
        start({.firstScreen = workshop});
        openPalette();
    }
};

}  // namespace tolvo::play
