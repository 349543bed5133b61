/*
 * Tests three small popups: the sum that guards a way out, the picker for game entries, and the
 * promotion with its poster. The button rig supplies the view they open in and a log: callbacks
 * write to it with note, and heard returns what has been written since it was last asked. Several
 * tests compare engine counts from before and after, or ask a handle whether its popup is gone.
 * The promotion keeps its counter in a file, so each new Ads goes on where the last one stopped.
 */
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/files/files.h"
#include "menus/popups/calculater.h"
#include "menus/popups/entry_select.h"
#include "menus/promotion/ads.h"
#include "tests/ui/buttons/button_rig.h"

namespace tolvo::menus {
namespace {

void tapKey(int digit) {
    sim::tapOn(fmt::format("key {}", digit));
}

// The order of the members matters: the counts are taken before the popup exists, and the sum is
// read from the popup once it does. The sum is tapped as a single key.
struct Gate : ui::ButtonRig {
    std::string shownAnswer() const {
        std::string digits;
        for (const sim::Leaf& leaf : sim::shownLeaves()) digits += leaf.name == "answer" ? leaf.text : "";
        return digits;
    }

    const EngineCounts before = Engine::get().counts();
    Handle<Calculater> gate = createACalculater(
        view, [this] { note("passed"); }, [this] { note("closed"); });
    const int sum = gate->num1 + gate->num2;
};

TEST_F(Gate, TheRightAnswerPassesOnlyOnACleanSlate) {
    // The answer holds two digits, so the 7 is dropped: with a sum of 5 it reads 95. The right
    // digit after a wrong one doesn't pass, and the answer is wiped within 400 ms.
    for (const int digit : {9, sum, 7}) tapKey(digit);
    EXPECT_EQ(shownAnswer(), fmt::format("9{}", sum));
    sim::waitMs(400);
    EXPECT_EQ(shownAnswer() + heard(), "");

    tapKey(sum);
    // The callbacks come shortly after the key, not during the tap, and passing comes before
    // closing.
    EXPECT_EQ(heard(), "");
    sim::waitMs(100);
    EXPECT_EQ(heard(), "passed closed");
    EXPECT_EQ(Engine::get().counts(), before);
}

TEST_F(Gate, ClosingNeverPassesAndNoKeyWorksMeanwhile) {
    gate->popup({.from = ui::kA, .scale = 0.5});
    sim::waitMs(300);
    sim::tapOn("close");
    // This is the right answer, but it is tapped while the popup is closing, so it must not pass.
    tapKey(sum);
    sim::waitMs(300);
    EXPECT_EQ(heard(), "closed");
    EXPECT_EQ(Engine::get().counts(), before);
}

struct EntryPicker : ui::ButtonRig {
    Handle<Group> open() {
        const auto chosen = [this](const std::string& name, std::optional<int> level) {
            // An entry chosen without a level is noted as 0.
            note(fmt::format("{}:{}", name, level.value_or(0)));
        };
        // The rescue entry has no callback; its button must still remove the popup and simply call
        // nothing.
        return createEntrySelectPage(view, {{"car", chosen}, {"maze", chosen}, {"rescue", {}}, {"coolrun", chosen}});
    }
};

TEST_F(EntryPicker, AnyButtonRemovesItAndOnlyAnEntryCallsBack) {
    for (const auto& [button, call] : {std::pair{"/maze.png", "maze:0"}, {"/rescue.png", ""}, {"close", ""}}) {
        const Handle<Group> popup = open();
        sim::tapOn(button);
        EXPECT_EQ(heard(), call);
        EXPECT_FALSE(popup);
    }
}

TEST_F(EntryPicker, ADeveloperPicksALevelForTheGamesThatHaveThem) {
    APP().config.testMode = true;
    const Handle<Group> popup = open();
    sim::tapOn("/maze.png");
    // Here close only leaves the list of levels and goes back to the entries. The popup must
    // survive it for the taps that follow.
    sim::tapOn("close");
    ASSERT_TRUE(popup);
    sim::tapOn("/maze.png");
    sim::tapOn("12");
    EXPECT_FALSE(popup);
    open();
    // The car entry has no levels, so even a developer's tap calls back at once.
    sim::tapOn("/car.png");
    EXPECT_EQ(heard(), "maze:12 car:0");
}

/// Android shows no promotion (`PromotionOnAndroid`): on its screen, the promotion is tried as another platform has it.
struct Promotion : ui::ButtonRig {
    Promotion()
        : ButtonRig([](EngineOptions& options) {
              if (options.device.platform == "android") options.device.platform = "ios";
          }) {}

    static int times() { return json::load({Ads::kCounterFile, BaseDir::Documents})["times"]; }

    /// Settings that promote one app at every opportunity.
    static AdsConfig always(const std::string& name, const std::string& url) {
        const FilePath file{"ads.json", BaseDir::Documents};
        const Json apps = Json::array({{{"name", name}, {"url", url}}});
        const Json settings{{"rate", 1}, {"repeatTimes", 9}, {"coachNums", 0}, {"advertisements", apps}};
        EXPECT_TRUE(files().write(file, json::encode(settings)));
        return AdsConfig::load(file);
    }

    void openPoster(const std::string& url) {
        // The Ads object is gone at the end of this statement, while its button lives on in the
        // view and appears only after a delay.
        Ads(always("kite-hill", url)).offer(view);
        EXPECT_FALSE(sim::findLeaf("promotion"));
        sim::waitMs(1100);
        sim::tapOn("promotion");
        sim::waitMs(1000);
    }

    static void passGate() {
        // The answer is worked out from the numbers of the gate that is on the stage now.
        const auto& gate = dynamic_cast<Calculater&>(*findChild(stage(), "gate"));
        tapKey(gate.num1 + gate.num2);
        sim::waitMs(100);
    }
};

TEST_F(Promotion, AfterFourQuietChancesTheAppsTakeTurnsForFivePasses) {
    const AdsConfig config = AdsConfig::builtIn();
    std::vector<std::string> shown;
    constexpr int kChances = 200;
    for (int chance = 1; chance <= kChances; ++chance) {
        // A new object each time shows that the turns and the count are carried by the file alone.
        if (ui::ButtonView* button = Ads().offer(view)) {
            shown.push_back(dynamic_cast<Shape&>(button->defaultImage()).file().name);
            EXPECT_EQ(times(), 5 + std::ssize(shown));
        }
        if (chance <= 4) {
            // The counter starts at 1 and rises with each quiet chance, so it stands at 5 after
            // the fourth.
            EXPECT_EQ(times(), chance + 1);
        }
    }
    // Six apps times five passes make 30. After that nothing is shown, however many chances
    // follow.
    ASSERT_EQ(shown.size(), 30);
    for (std::size_t turn = 0; turn < shown.size(); ++turn) {
        // The turn wraps after six apps, so turn 7 shows the app at index 1 again.
        EXPECT_EQ(shown[turn], config.button1(config.advertisements[turn % 6]));
    }
    // The counter goes on rising after the last app was shown. At a rate of 0.3, 200 chances add
    // about 60, and anything from 40 to 80 is accepted.
    EXPECT_NEAR(times() - 5, 0.3 * kChances, 20);
}

TEST_F(Promotion, TheStoreOpensOnlyBehindTheGateAndOnlyOnTheWeb) {
    openPoster("https://store.example/kites");
    sim::tapOn("/b.png");
    // Closing the gate must not open the store, and it leaves the poster usable for a second try.
    sim::tapOn("calculater/close.png");
    sim::waitMs(300);
    sim::tapOn("/b.png");
    EXPECT_TRUE(device().openedURLs().empty());
    passGate();

    // Passing the gate is not enough for a file address: the list below still holds only the
    // store's.
    openPoster("file:///etc/passwd");
    sim::tapOn("/b.png");
    passGate();
    EXPECT_THAT(device().openedURLs(), testing::ElementsAre("https://store.example/kites"));

    openPoster("https://store.example/kites");
    sim::tapOn("promotion/close.png");
    EXPECT_TRUE(sim::shownLeaves().empty());
}

TEST_F(Promotion, BadFilesShowNothingOrFallBack) {
    ASSERT_TRUE(files().write({Ads::kCounterFile, BaseDir::Documents}, R"({"times": "many"})"));
    EXPECT_EQ(Ads(always("../scene", "https://store.example/")).offer(view), nullptr);
    // A count that is no number is taken as a fresh start at 1. The chance is counted even though
    // the app's name keeps it from being shown.
    EXPECT_EQ(times(), 2);

    const FilePath file{"ads.json", BaseDir::Documents};
    // The first text is no JSON, and the second lacks the other settings. Both give the rate 0.3,
    // so the 1 in them is not used.
    for (const char* text : {"return {rate = 1}", R"({"rate": 1})"}) {
        ASSERT_TRUE(files().write(file, text));
        EXPECT_EQ(AdsConfig::load(file).rate, 0.3);
    }
}

struct PromotionOnAndroid : ui::UiTest {
    PromotionOnAndroid() : UiTest([](EngineOptions& options) { options.device = *deviceProfile("android"); }) {}
};

TEST_F(PromotionOnAndroid, NothingIsShownOrCounted) {
    EXPECT_EQ(Ads().offer(stage()), nullptr);
    // Not even the counter file may be created there.
    EXPECT_FALSE(files().exists({Ads::kCounterFile, BaseDir::Documents}));
}

}  // namespace
}  // namespace tolvo::menus
