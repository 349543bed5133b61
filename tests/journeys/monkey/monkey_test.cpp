/*
 * Launches games by seed, lets a monkey play them in rounds, and demands that no rule breaks. The
 * census belongs to the fixture and adds up over all seeds of a test, while each seed gets a new
 * Monkey with its own hand and counters. launchFor() must come before the play, because it starts
 * the game and gives the census its baseline. An Error during play becomes a test failure with a
 * screenshot and the seed, after which the seed loops stop.
 */
#include "tests/journeys/monkey/monkey.h"

#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "devtools/menus/test_scene_info.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/screens/scene_manager.h"
#include "foundation/config/app.h"
#include "foundation/storage/data_manager.h"
#include "tests/app/support/game_test.h"
#include "tests/journeys/monkey/checks.h"
#include "tests/journeys/monkey/strokes.h"
#include "tests/sharing/support/test_service.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::monkey {
namespace {

constexpr long kEventsPerSeed = 10'000;
constexpr int kMostSeeds = 40;
constexpr const char* kDevices[] = {"desktop", "tablet", "phone", "desktop", "android"};
constexpr int kPlantedCars = 7;
/// The developer screens are played from the test menu, a few seeds of them.
constexpr int kDeveloperSeeds = 6;
constexpr long kDeveloperEventsPerSeed = 4'000;

/// The seed decides the device, whether there is a service, whether the child has played before, and every touch.
class MonkeyTest : public app::GameTest {
protected:
    void playSeed(int seed) {
        // Said first, because a crash leaves no time to.
        printLine(fmt::format("monkey: seed {0}; to replay it: make monkey SEEDS={0}", seed));
        launchFor(seed);
        Monkey monkey(census);
        try {
            playRounds(monkey);
        } catch (const Error& error) {
            // Saved while the game still stands where the error struck.
            saveScreenshot(fmt::format("monkey-{}", seed));
            ADD_FAILURE() << fmt::format("{0}, on {1} after {2} events. To replay it: make monkey SEEDS={3}",
                                         error.what(), scenes().currentName(), monkey.hand().events(), seed);
        }
        printLine(fmt::format("monkey: seed {} took {} events, {} strokes, {} frames", seed, monkey.hand().events(),
                              monkey.hand().strokes(), monkey.frames()));
    }

    /// The same child, let loose from the test menu, where the developer screens and the craft are.
    void playDeveloperSeed(int seed) {
        printLine(fmt::format("monkey: developer seed {}", seed));
        launchFor(seed);
        ui::gotoScene(devtools::test_scene_info::home());
        waitForScreen(devtools::test_scene_info::kHome);
        Monkey monkey(census);
        try {
            while (monkey.hand().events() < kDeveloperEventsPerSeed) {
                monkey.play(rng().integer(100, 1000));
                checkAtRest();
                if (chance(0.2)) backToTheTestMenu();
            }
        } catch (const Error& error) {
            saveScreenshot(fmt::format("monkey-developer-{}", seed));
            ADD_FAILURE() << fmt::format("{0}, on {1} after {2} events, from the test menu with seed {3}", error.what(),
                                         scenes().currentName(), monkey.hand().events(), seed);
        }
        // The census goes on from seed to seed, so names from earlier seeds come again here; the
        // set keeps one of each.
        for (const std::string& screen : census.otherScreensSeen()) developerScreens_.insert(screen);
        printLine(fmt::format("monkey: developer seed {} took {} events, {} strokes, {} frames", seed,
                              monkey.hand().events(), monkey.hand().strokes(), monkey.frames()));
    }

    static void backToTheTestMenu() {
        // Changes the scene outright instead of tapping a way back, so it does not depend on the
        // buttons of the screen being left.
        ui::gotoScene(devtools::test_scene_info::home());
        waitForScreen(devtools::test_scene_info::kHome);
    }

    Census census;
    std::set<std::string> developerScreens_;

private:
    void launchFor(int seed) {
        // The seed is part of the path, so different seeds of a test are given different ones.
        options = testEngineOptions(fmt::format("{}/{}", home.path(), seed));
        options.seed = seed;
        // Seed 7 gives 7 % 5 = 2, the phone. The desktop stands in the list twice and so takes two
        // seeds in five.
        options.device = deviceProfile(kDevices[seed % std::size(kDevices)]).value();
        options.windowSize = {400, 300};
        // Destroys the service of the seed before, if there was one, and starts with a new one.
        service_.emplace();
        // Even seeds get the service. Together with the condition on thirds below this mixes all
        // four cases: seed 3 has neither service nor past play, 6 only the service, 7 only the
        // past and 8 both. The options are kept, because closeAndReopen() starts the game with
        // them again.
        gameOptions_ = {.service = seed % 2 == 0 ? service_->settings() : ServiceSettings{}};
        start(gameOptions_);
        for (int id = 1; id <= kPlantedCars; ++id) service_->addCar(sharing::courseCar(std::to_string(id)));
        if (seed % 3 != 0) {
            // Planting works through the data and settings of a game already started. The second
            // start then gives a game that was launched with all this in place.
            plantPastPlay();
            start(gameOptions_);
        }
        // Has to follow the planting, or the planted cars would be taken for cars that the monkey
        // saved.
        census.beginGame();
    }

    static void plantPastPlay() {
        const auto courses = ui::course::courseInfo();
        for (int number = 1; number <= kPlantedCars; ++number) {
            // The same course may be drawn more than once, but the names old1 to old7 keep the
            // cars apart.
            const std::string key(courses[rng().integer(0, static_cast<int>(courses.size()) - 1)].key);
            sharing::saveOwnCar(fmt::format("old{}", number), sharing::courseCar(key));
        }
        require(static_cast<bool>(Data().saveInteger(ui::course::kBuildRecordFile, 1)), "free building stays locked");
        GameSettings& game = APP().config.game;
        game.saveOpenedLevelNum(static_cast<int>(game.levelSetting.size()));
    }

    void playRounds(Monkey& monkey) {
        while (monkey.hand().events() < kEventsPerSeed) {
            monkey.play(rng().integer(100, 1000));
            // Stands between the play and the checks, so that a game just reopened is checked as
            // well, including that the finger left down is no longer booked.
            if (chance(0.05)) closeAndReopen();
            checkAtRest();
            checkSavedCars();
            if (chance(0.1)) walkHome();
        }
        // Reached only when no check has thrown, so every seed that passes has also found its way
        // home.
        walkHome();
    }

    /// In the middle of whatever is going on, and with a finger down.
    void closeAndReopen() {
        sim::down(anyTarget());
        // A last look at the old game, so that what changed since the look before is counted under
        // its own screens. beginGame() is not called after the restart, so the saved cars are
        // compared across it.
        census.look();
        start(gameOptions_);
        census.count("restart");
    }

    std::optional<sharing::TestService> service_;
    app::GameOptions gameOptions_;
};

TEST_F(MonkeyTest, GoesEverywhereAndBreaksNothing) {
    // One seed need not go everywhere, so with the variable set the unseen parts are not asked
    // for.
    if (const char* seed = std::getenv("MONKEY_SEED")) {
        playSeed(std::stoi(seed));
    } else {
        // How many seeds it takes changes with every change to the game, so it plays on until it has been everywhere.
        for (int next = 1; next <= kMostSeeds && !census.unseen().empty() && !HasFailure(); ++next) playSeed(next);
        EXPECT_THAT(census.unseen(), testing::IsEmpty());
    }
    printLine("monkey: visits " + census.summary());
}

TEST_F(MonkeyTest, PlaysTheDeveloperScreensToo) {
    // The seeds share one set of screens, so the number asked for below is a total and not a
    // demand on each seed.
    for (int seed = 1; seed <= kDeveloperSeeds && !HasFailure(); ++seed) playDeveloperSeed(seed);
    printLine(fmt::format("monkey: from the test menu it saw {}", fmt::join(developerScreens_, ", ")));
    // The test menu leads on: the monkey gets beyond it.
    EXPECT_GE(developerScreens_.size(), 3u);
}

}  // namespace
}  // namespace tolvo::monkey
