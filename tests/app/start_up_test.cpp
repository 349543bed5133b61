/*
 * Starts the whole game on a simulated clock and checks what start-up leaves behind: the splash
 * and its timing, the files in the documents folder, and the frame around the screens. The tests
 * step time by hand, so the order and length of the waits are part of what they check.
 */
#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/render/graphics.h"
#include "engine/screens/scene_manager.h"
#include "engine/time/clock.h"
#include "tests/app/support/game_test.h"

namespace tolvo::app {
namespace {

using StartUpTest = GameTest;

std::optional<std::string> document(const std::string& name) {
    return files().read({name, BaseDir::Documents});
}

TEST_F(StartUpTest, TheSplashComesOnTimeAndTakesEveryTouch) {
    launch();
    // The waits add up from the launch: the logo appears between 33 and 49 ms, and the home screen
    // between 132 and 148 ms.
    sim::waitMs(33);
    EXPECT_FALSE(sim::findLeaf("logo.png"));
    sim::waitMs(16);
    EXPECT_TRUE(sim::findLeaf("logo.png"));
    sim::waitMs(83);
    EXPECT_EQ(scenes().currentName(), "");
    sim::waitMs(16);
    EXPECT_EQ(scenes().currentName(), ui::scene_info::kHome);

    sim::waitMs(500);
    // A touch that gets past the splash reaches this listener and fails the test.
    touches().touch.listen(stage(), [](const TouchEvent&) { return ADD_FAILURE(), true; });
    sim::tap({0, 1000});

    // Home lets it go 100 ms after it is made, at 250 ms; it lingers for a second and fades out over 300 ms.
    const auto waitUntilMs = [](double ms) { sim::waitMs(ms - gameClock().now()); };
    // Lingering from 250 ms ends at 1250, and the fade ends at 1550. At 1400 it is halfway, so
    // alpha is near 0.5; the tolerance of 0.06 is 18 ms of the fade, about one frame.
    waitUntilMs(1250);
    EXPECT_EQ(sim::findLeaf("logo.png").value().alpha, 1);
    waitUntilMs(1400);
    EXPECT_NEAR(sim::findLeaf("logo.png").value().alpha, 0.5, 0.06);
    waitUntilMs(1560);
    EXPECT_FALSE(sim::findLeaf("logo.png"));
    waitForScreen(ui::scene_info::kHome);
    EXPECT_TRUE(sim::findLeaf("start"));
}

TEST_F(StartUpTest, ASecondStartKeepsTheInstallationsIdAndTidiesUp) {
    const GameOptions straightHome{.firstScreen = ui::scene_info::home()};
    start(straightHome);
    const std::string id = document("install_id").value();
    EXPECT_EQ(id.size(), 34U) << id;
    EXPECT_EQ(document("level_open.data"), "1");
    EXPECT_EQ(document("delete.data"), "[]");

    // Leaves a stale temporary file and a saved car that is listed for deletion; the second start
    // must remove both and keep the id.
    home.plant("temporary/cars/old.png", "stale");
    home.plant("documents/data/old/data.json", "{}");
    home.plant("documents/delete.data", R"(["old"])");
    start(straightHome);
    EXPECT_EQ(document("install_id"), id);
    EXPECT_TRUE(files().list({"", BaseDir::Temporary}).value().empty());
    EXPECT_FALSE(document("data/old/data.json"));
}

TEST_F(StartUpTest, PhonesAndAndroidClipTheScreensToTheSafeArea) {
    for (const auto& [profile, isFramed] : {std::pair{"tablet", false}, {"phone", true}, {"android", true}}) {
        SCOPED_TRACE(profile);
        options.device = deviceProfile(profile).value();
        launch();
        // A notch on one side only: the frame must still stand on the safe area, not on the canvas's centre.
        const Insets lateInsets{100, 300, 0, 60};
        // The insets change after the launch, so the layout has to follow them while the game
        // runs.
        device().setInsets(lateInsets);
        sim::waitMs(200);

        EXPECT_EQ(stage().background, isFramed ? kBlack : kWhite);
        // The top inset of 100 moves the screen's top on Android but not on the phone, though both
        // are framed.
        EXPECT_EQ(screen().T > 99, profile == std::string("android"));
        EXPECT_EQ(scenes().sceneStage().localToContent(), Vec2{});
        // Without a frame the cast gives null, so the same line tells both cases apart.
        const auto* frame = dynamic_cast<Container*>(scenes().sceneStage().parent());
        ASSERT_EQ(frame != nullptr, isFramed);
        if (frame) {
            EXPECT_EQ(frame->contentBounds(), SCREEN_BOUNDS());
        }
    }
}

}  // namespace
}  // namespace tolvo::app
