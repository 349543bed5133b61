#include "course_game/scene_game.h"
#include "engine/screens/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "tests/car/support/car_folders.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_test.h"
#include "track/build/level_view.h"

namespace tolvo::play {
namespace {

namespace screens = ui::scene_info;

/// Covering this share of the safe area's width, a picture is laid across it.
constexpr double kAcross = 0.97;
/// The level with the most to see: loose pieces in the bar and a spring among them.
constexpr int kBusyLevel = 7;
/// The course whose car is the longest.
constexpr std::string_view kLongestCar = "11";

/// Visits every screen on one device, as a child would, and keeps a picture of each for a person to look at.
class EveryScreen : public WorkshopTest, public testing::WithParamInterface<const char*> {
protected:
    EveryScreen() : WorkshopTest([](EngineOptions& options) { useDevice(options, GetParam()); }) {}

    /// What is laid across the safe area reaches both its edges: a road or a bar that stands on the canvas's
    /// centre with the safe area's width stops short of one edge and runs past the other.
    /// A level's own pieces are laid out in the level, not on the screen.
    static void look(std::string_view where) {
        saveScreenshot(fmt::format("{}-{}", GetParam(), where));
        const Bounds safe = SCREEN_BOUNDS();
        const DisplayObject* level = isOnLevel() ? &play::level().levelView().ground() : nullptr;
        for (const sim::Leaf& leaf : sim::shownLeaves()) {
            const Bounds& box = leaf.bounds;
            const double covered = std::min(box.xMax, safe.xMax) - std::max(box.xMin, safe.xMin);
            if (covered < kAcross * safe.width() || box.yMax < safe.yMin || box.yMin > safe.yMax) continue;
            if (level && isWithin(*leaf.object, *level)) continue;
            EXPECT_TRUE(box.xMin <= safe.xMin + 1 && box.xMax >= safe.xMax - 1)
                << where << ": \"" << leaf.name << "\" " << leaf.image << " spans " << box.xMin << " to " << box.xMax
                << " of " << safe.xMin << " to " << safe.xMax;
        }
    }

    static bool isOnLevel() { return scenes().currentName() == screens::kBuild; }
    static bool isWithin(const DisplayObject& object, const DisplayObject& group) {
        for (const DisplayObject* each = &object; each; each = each->parent()) {
            if (each == &group) return true;
        }
        return false;
    }
};

TEST_P(EveryScreen, ShowsNothingShortOfAnEdge) {
    start();
    look("home");
    press("start.png", screens::kSelect);
    look("select");
    press(fmt::format("course {}", ui::course::courseInfo().front().key), screens::kDraw);
    openPalette();
    look("workshop-course");
    fillInCourse();
    saveCar();
    look("level-select");

    enterLevel(kBusyLevel, plantCourseCar("51"));
    look("build");
    {
        Owner life;
        int frames = 0;
        gameClock().enterFrame.listen(life, [&frames] {
            if (++frames == 150) look("run");
        });
        EXPECT_TRUE(playSolution(solutionOf(kBusyLevel)).isWon());
    }
    sim::waitMs(1500);
    look("finish");

    ui::gotoScene(screens::draw(1, std::string(kLongestCar)));
    waitForScreen(screens::kDraw);
    openPalette();
    look("workshop-longest");
    openNewCar();
    look("workshop-free");
    ui::gotoScene(screens::gallery());
    waitForScreen(screens::kGallery);
    look("gallery");
    ui::gotoScene(screens::webview());
    waitForScreen(screens::kWebview);
    sim::waitMs(1000);
    look("sharing");

    car::copyCourseCar("40", "mine");
    ui::gotoScene(screens::game({.courseName = "car", .levelID = 1, .rolePathName = "mine"}));
    waitForScreen(screens::kGame);
    sim::waitMs(1500);
    look("course-game");
}

INSTANTIATE_TEST_SUITE_P(Devices, EveryScreen,
                         testing::Values("desktop", "desktop_16x9", "desktop_20x9", "android", "phone", "tablet"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tolvo::play
