/*
 * Plays the levels by their stored solutions on several device shapes and checks that they can be
 * won, within bounds on time and stars, and not without building where building is needed. Level
 * takes a profile and a level number as its parameters, and runWith enters that level with a given
 * car and plays a solution. FirstLevel reuses this to try the course cars on the first levels.
 * AllLevels instead goes through the game as a new player would, from one finish to the next.
 */
#include <nlohmann/json.hpp>

#include "engine/time/clock.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "tests/app/support/game_test.h"
#include "tests/content/support/assets.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::play {
namespace {

constexpr const char* kSmallCar = "51";
constexpr const char* kTallCar = "52";
constexpr int kLevelsForEveryCar = 3;
constexpr int kFramesBeforeTheRunPicture = 240;

// This also sets the range of the suites below, so it is called while gtest registers them and
// must work without a started game.
int levelCount() {
    return static_cast<int>(jsonOf("levels/build/levels.setting").size());
}

/// Every device shape: desktops of 4:3, 16:9 and 20:9, a notch on one side only, a wide phone and an upright tablet.
constexpr const char* kProfiles[] = {"desktop", "desktop_16x9", "desktop_20x9", "android", "phone", "tablet"};

class Level : public app::GameTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    // The device is put into the options before start runs, so that the game comes up in that
    // shape from its first frame.
    Level() : GameTest([](EngineOptions& options) { useDevice(options, profile()); }) { start(); }

    static const char* profile() { return std::get<0>(GetParam()); }
    static int number() { return std::get<1>(GetParam()); }
    /// With `looks`, a desktop keeps a picture of the level's build and run for a person to look at.
    static play::Run runWith(const std::string& dataPath, const Solution& solution, bool looks = false) {
        enterLevel(number(), dataPath);
        const bool isDesktop = std::string_view(profile()).starts_with("desktop");
        const auto look = [](std::string_view mode) {
            saveScreenshot(fmt::format("level-{}-{}-{}", number(), profile(), mode));
        };
        if (!looks || !isDesktop) return playSolution(solution);
        look("build");
        // The listener lives as long as this owner, so the counting ends when the function
        // returns.
        Owner life;
        int frames = 0;
        gameClock().enterFrame.listen(life, [&] {
            // The comparison is for equality, so one picture is taken at frame 240, and a shorter
            // run leaves none.
            if (++frames == kFramesBeforeTheRunPicture) look("run");
        });
        return playSolution(solution);
    }
};

TEST_P(Level, IsWonByItsSolutionAndNotWithoutItsPieces) {
    std::vector<play::Run> runs;
    for (const std::string& car : {plantCourseCar(kSmallCar), plantSixWheeler(), plantCourseCar(kTallCar)}) {
        // `runs` is still empty when the first car's arguments are evaluated, so that car alone
        // has pictures taken. The reference is good for this round only, since the next
        // emplace_back may move the runs.
        const play::Run& run = runs.emplace_back(runWith(car, solutionOf(number()), runs.empty()));
        EXPECT_TRUE(run.isWon() && run.stars >= 3 && run.seconds() >= 8 && run.seconds() <= 25) << car << " " << run;
    }
    // The overviews are saved for one profile, so the other shapes do not write them again.
    if (profile() == std::string_view("desktop")) {
        saveOverview(number());
        saveOverview(number(), runs);
    }

    // A child sets off whenever it likes: nothing moving in the level may need the car at one moment.
    for (const int lateMs : {700, 1900}) {
        Solution late = solutionOf(number());
        // The wait goes in before the first line that is not a "place", so the pieces are set as
        // usual and just what follows is late by 700 or 1900 ms.
        const auto firstMove =
            std::ranges::find_if(late, [](const baker::Line& line) { return line.keyword() != "place"; });
        const Solution wait = parseSolution(fmt::format("wait {}", lateMs));
        late.insert(firstMove, wait.begin(), wait.end());
        const play::Run run = runWith(plantCourseCar(kSmallCar), late);
        EXPECT_TRUE(run.isWon()) << "set off " << lateMs << " ms late, " << run;
    }

    // A million units back is far more than a start offers, and the run has to end as failed
    // instead of going on without end.
    const play::Run backedOff = runWith(plantCourseCar(kSmallCar), parseSolution("reverse -1000000"));
    EXPECT_EQ(backedOff.end, play::Run::End::Failed) << "backed off the start, " << backedOff;

    // A level that needs no building may be won with an empty solution, so the last check does not
    // apply to it.
    if (level().doNotNeedToBuild()) return;
    const play::Run unbuilt = runWith(plantCourseCar(kSmallCar), {});
    EXPECT_FALSE(unbuilt.isWon()) << unbuilt;
}

// The class adds nothing, but gives gtest a second suite with its own, smaller set of parameters.
class FirstLevel : public Level {};

TEST_P(FirstLevel, IsWonByEveryCourseCar) {
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        const play::Run run = runWith(plantCourseCar(course.key), solutionOf(number()));
        EXPECT_TRUE(run.isWon()) << course.key << " " << run;
    }
}

class AllLevels : public app::GameTest {
protected:
    AllLevels() { start(); }

    static void waitForLevelSelect() {
        waitForScreen(ui::scene_info::kLevelSelect);
        sim::waitMs(1000);
    }
};

TEST_F(AllLevels, ANewPlayerGoesFromEachFinishToTheNextAndOpensBothPages) {
    ui::gotoScene(ui::scene_info::level_select(1, plantCourseCar(kTallCar)));
    waitForLevelSelect();
    EXPECT_FALSE(sim::findLeaf("2")) << "a locked level shows no number";
    sim::tapOn("1");

    const int last = levelCount();
    for (int number = 1; number <= last; ++number) {
        // Level 1 was opened by its number on the level page; the later ones are reached from the
        // finish before them.
        if (number > 1) choose("next");
        waitForLevel();
        ASSERT_EQ(APP().config.game.current_level, number);
        const play::Run run = playSolution(solutionOf(number));
        ASSERT_TRUE(run.isWon()) << "level " << number << " " << run;
    }
    // The last level has nothing after it, so its finish offers a replay but no way on.
    sim::waitMs(1000);
    EXPECT_TRUE(sim::findLeaf("replay") && !sim::findLeaf("next"));
    choose("back");

    waitForLevelSelect();
    // Levels 15 and 16 are on different pages, so seeing one without the other tells which page is
    // up.
    EXPECT_TRUE(sim::findLeaf("15") && !sim::findLeaf("16"));
    // Drags from right to left across the middle, which turns to the second page.
    sim::drag({screen().R - 300, screen().CY}, {screen().L + 300, screen().CY}, 12);
    sim::waitMs(1000);
    EXPECT_TRUE(sim::findLeaf("16") && !sim::findLeaf("15"));
    // This number must be that of the last level, as the check below compares the two; it changes
    // with the level setting.
    sim::tapOn("30");
    waitForLevel();
    EXPECT_EQ(APP().config.game.current_level, last);
}

// gtest takes letters, digits and underscores in test names, so a new profile's name has to keep
// to these.
std::string nameOf(const testing::TestParamInfo<Level::ParamType>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
}

// The end of Range is not included, hence the + 1 to reach the last level.
INSTANTIATE_TEST_SUITE_P(Levels, Level,
                         testing::Combine(testing::ValuesIn(kProfiles), testing::Range(1, levelCount() + 1)), nameOf);
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevel,
                         testing::Combine(testing::Values(kProfiles[0]), testing::Range(1, kLevelsForEveryCar + 1)),
                         nameOf);

}  // namespace
}  // namespace tolvo::play
