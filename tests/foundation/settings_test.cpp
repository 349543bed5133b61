/*
 * Starts the foundation again and again with altered options and checks which settings, headers,
 * log lines and overlays result. A test changes `options`, and restartFoundation applies them in
 * the same home folder, so what survives a restart is what was written to disk. Log output is read
 * by capturing the standard error stream.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/log/overlays.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using SettingsTest = FoundationTest;

std::string consoleDuring(const Callback& work) {
    // GoogleTest allows one capture of this stream at a time, so `work` must not call this
    // function again, and must not throw, which would leave the capture open.
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

// One notch on one side moves the centre with the safe area, so that nothing laid out on the centre with the
// safe area's width falls off one edge.
TEST(ScreenMetrics, TheTopInsetStandsInForTheBottomOneAndTheCentreIsTheSafeArea) {
    const auto metrics =
        ScreenMetrics::of({.pixels = {2048, 1366}, .insets = {.top = 40, .left = 100, .bottom = 20, .right = 60}});
    // At a ratio of 0.5 the screen is 4096 by 2732 units and runs from -1024 to 3072 across. The
    // side insets give -1024 + 100 = -924 and 3072 - 60 = 3012. The top inset of 40 is taken off
    // below too, so B is 2732 - 40 = 2692, not 2712.
    EXPECT_EQ((Bounds{metrics.L, metrics.T, metrics.R, metrics.B}), (Bounds{-924, 40, 3012, 2692}));
    EXPECT_EQ(metrics.size(), (Size{3936, 2652}));
    EXPECT_EQ(metrics.center(), (Vec2{1044, 1366}));
    EXPECT_EQ(metrics.RATIO, 0.5);
    EXPECT_EQ(metrics.RATIO_MAX, 1);
}

TEST_F(SettingsTest, OnlyTheOpenedLevelsOutliveARun) {
    EXPECT_EQ(APP().config.game.openedLevelNum, 1);
    EXPECT_EQ(*Data().loadJson("level_open.data"), 1);
    APP().config.game.saveOpenedLevelNum(7);
    // This changes only the value in memory, whereas the level above is saved, so the restart
    // brings back true here and 7 there.
    APP().config.music_state = false;

    // Pointing the resources at the home folder lets the test plant its own level list. The number
    // 3 in it is read as the text "3".
    options.folders.resources = home.path();
    home.plant("assets/levels/build/levels.setting", R"(["1", "hill", 3])");
    restartFoundation();
    EXPECT_EQ(APP().config.game.openedLevelNum, 7);
    EXPECT_TRUE(APP().config.music_state);
    EXPECT_THAT(APP().config.game.levelSetting, testing::ElementsAre("1", "hill", "3"));
}

TEST_F(SettingsTest, TheServiceComesFromTheDeploymentAndItsSecretsStayOutOfTheLog) {
    EXPECT_EQ(APP().config.network.upload, "");
    // Debug lines appear on the simulator, so the search for secrets covers the most talkative
    // start. All three secrets begin with the same word, so one search finds any of them.
    options.device.isSimulator = true;
    const std::string console = consoleDuring([&] {
        restartFoundation({.baseURL = "https://cars.test/",
                           .apiKey = "secret-1",
                           .digestPrefix = "secret-2",
                           .securityKey = "secret-3"});
    });
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(APP().config.network.json, "https://cars.test/api/kesi_tolvo_v1/json_file");

    ASSERT_TRUE(Data().save(kInstallIdFile, "abc"));
    const HttpHeaders headers = APP().config.network.genHeaders();
    EXPECT_EQ(headers.get("x-kesi-install_id"), "abc");
    EXPECT_EQ(headers.get("x-kesi-key"), "secret-1");
    EXPECT_EQ(headers.get("x-kesi-screen_width"), std::to_string(std::lround(options.device.pixels.width)));
    // The exact count makes a header that is added or lost show up here, even one that is not
    // checked by name.
    EXPECT_EQ(std::distance(headers.begin(), headers.end()), 10);
}

TEST_F(SettingsTest, DebuggingIsForTheSimulatorAlone) {
    for (const bool isSimulator : {false, true}) {
        options.device.isSimulator = isSimulator;
        restartFoundation();
        EXPECT_EQ(consoleDuring([] { debugLine("a"); }), isSimulator ? "[DEBUG]a\n" : "");
        // Switching the mode on by hand does not last: init() sets it again from the kind of
        // device.
        APP().config.testMode = true;
        APP().init();
        EXPECT_EQ(APP().config.testMode, isSimulator);
        EXPECT_EQ(Log().getDebugMode(), isSimulator);
    }
}

TEST_F(SettingsTest, AndroidKeepsTheBackKeyAndHidesItsBarsAgainOnResume) {
    // Android has to come last, because the checks after the loop run on the device it leaves
    // behind.
    for (const std::string name : {"desktop", "tablet", "phone", "android"}) {
        options.device = *deviceProfile(name);
        restartFoundation();
        // A true answer means that the app has dealt with the key itself.
        EXPECT_EQ(device().key.emit({"back"}), name == "android") << name;
    }
    EXPECT_FALSE(device().key.emit({"a"}));

    engine().suspend();
    engine().resume();
    EXPECT_TRUE(device().systemUi().immersiveSticky);
}

TEST(Identifiers, TwoUnseededStartsInOneSecondDiffer) {
    const auto firstOfARun = [] {
        const Random random(std::nullopt);
        return uuid() + " " + getUID(12);
    };
    EXPECT_THAT(firstOfARun(), testing::MatchesRegex("[0-9a-f]{32} [0-9a-zA-Z]{12}"));
    // The two starts follow each other at once, so a seed taken from a clock in whole seconds
    // would give the same text twice.
    EXPECT_NE(firstOfARun(), firstOfARun());
}

TEST(Logger, WritesItsLevelNameAndSourceAndDropsDebugLinesOutsideDebugMode) {
    Logger logger({.name = "Cars", .debugMode = false});
    const std::string console = consoleDuring([&] {
        logger.debug("hidden");
        logger.dump("hidden", 1);
        logger.error("flat tyre");
        // A logger made without settings lets the dump through and has no name to print, unlike
        // `logger`, which is out of debug mode.
        Logger().dump("page:", 2);
        logger.setShowPath(true);
        logger.info("go");
    });
    EXPECT_EQ(console, "[ERROR][Cars]flat tyre\n[DUMP]page:2\n[INFO][Cars][settings_test.cpp]go\n");
}

TEST_F(SettingsTest, AnOverlayIsMadeOnceAndStaysOnTop) {
    const int before = getDisplayObjectsNum(stage());
    showMemoryUsageOnScreenTop();
    showMemoryUsageOnScreenTop();
    // The new group covers the overlay, which needs the next frame to move back to the end of the
    // children, where it is drawn last.
    stage().add<Group>();
    sim::runFrames(1);
    EXPECT_EQ(getDisplayObjectsNum(stage()), before + 1);
    const auto& top = dynamic_cast<Text&>(*stage().children().back());
    EXPECT_THAT(top.text(), testing::ContainsRegex("^system:[1-9][0-9]*KB texture:0.000MB"));

    showTouches();
    sim::down({0, 0});
    EXPECT_TRUE(sim::findLeaf("TOUCHES:1"));
}

}  // namespace
}  // namespace tolvo
