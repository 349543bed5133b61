/*
 * Opens the popups for pause, failure, finish and gift box, and checks what their buttons do, what
 * gets unlocked and stored, and how the level beneath fares meanwhile. show() keeps a handle to
 * the popup in `open`, and the callbacks made by choice() look at it when they run, so a button
 * that acts before its popup is gone leaves a "too early" entry. The choices gather in `chosen`,
 * which tests with several rounds empty as they go.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/physics/physics.h"
#include "level_doc/runtime.h"
#include "tests/car/support/driving_test.h"
#include "track/popups/game_box.h"
#include "track/popups/game_fail.h"
#include "track/popups/game_finish.h"
#include "track/popups/game_pause.h"

namespace tolvo::track {
namespace {

using testing::ElementsAre;

class LevelPopups : public car::DrivingTest {
protected:
    LevelPopups() {
        // Four levels, which makes level 4 the last one, with none after it to open.
        settings().levelSetting = {"a", "b", "c", "d"};
        settings().current_level = 2;
    }

    static GameSettings& settings() { return APP().config.game; }

    /// Notes the choice, and that the popup had gone by then.
    Callback choice(const std::string& name) {
        // `open` is read when the button acts, not when the callback is made; the handle tests
        // false once the popup has been removed.
        return [this, name] { chosen.push_back(open ? name + " too early" : name); };
    }

    void show(LevelPopup& popup) {
        // Set before the popup opens, so that a choice finds the right handle however early it
        // comes.
        open = popup;
        popup.popup();
        sim::waitMs(300);
    }

    void showPause() {
        show(GamePause::create(ctx.transMgr, stage(),
                               {.onContinue = choice("continue"),
                                .onHome = choice("back"),
                                .onEdit = choice("edit"),
                                .onRestart = choice("replay")}));
    }

    void showFinish(int stars) {
        show(GameFinish::create(ctx, stage(), stars,
                                {.onBack = choice("back"),
                                 .onEdit = choice("edit"),
                                 .onRestart = choice("replay"),
                                 .onNext = choice("next")}));
    }

    static void press(const std::string& button) {
        sim::tapOn(button);
        sim::waitMs(500);
    }

    Handle<LevelPopup> open;
    std::vector<std::string> chosen;

private:
    level_doc::Runtime runtime_;
};

TEST_F(LevelPopups, EachButtonRemovesItsPopupWholeAndThenActs) {
    const auto showFail = [&] {
        show(GameFail::create(ctx.transMgr, stage(), {.onEdit = choice("edit"), .onReplay = choice("replay")}));
    };
    const std::pair<Callback, std::vector<std::string>> popups[] = {
        {[&] { showPause(); }, {"back", "edit", "replay", "continue"}},
        {showFail, {"edit", "replay"}},
        {[&] { showFinish(3); }, {"back", "edit", "replay", "next"}},
    };
    // Taken before the first popup is made. Anything that a popup leaves behind in the engine
    // shows up as a difference after its button.
    const EngineCounts before = engine().counts();
    for (const auto& [showIt, buttons] : popups) {
        for (const std::string& button : buttons) {
            showIt();
            EXPECT_TRUE(sim::findLeaf("Level 2"));
            press(button);
            EXPECT_EQ(engine().counts(), before) << button;
        }
        // Taking the choices out leaves the list empty for the next popup, and the comparison also
        // checks their order.
        EXPECT_EQ(std::exchange(chosen, {}), buttons);
    }
}

TEST_F(LevelPopups, NothingBeneathIsTouchedAndOnlyOneChoiceCounts) {
    // Listens beneath the popup: a touch that got through would put "the level" among the choices.
    touches().touch.listen(ctx, [&](const TouchEvent&) {
        chosen.emplace_back("the level");
        return true;
    });
    showPause();
    sim::tap({screen().L + 10, screen().T + 10});
    // Tapped without the wait that press() adds, so that "edit" is pressed while the popup is
    // still closing.
    sim::tapOn("back");
    press("edit");
    EXPECT_THAT(chosen, ElementsAre("back"));
}

TEST_F(LevelPopups, OnlyThreeStarsOnTheHighestOpenLevelOpenAnother) {
    struct Finish {
        int level, opened, stars;
        int openedAfter;
        bool offersNext;
    };
    // Two stars on level 3 open nothing, and "next" does nothing there. Level 2 is below the
    // highest open level, so three stars change nothing but "next" works. Three stars on level 3
    // open level 4. Level 4 is the last, so there is nothing more to open.
    for (const Finish& finish :
         {Finish{3, 3, 2, 3, false}, {2, 3, 3, 3, true}, {3, 3, 3, 4, true}, {4, 4, 3, 4, false}}) {
        SCOPED_TRACE(fmt::format("level {} with {} stars", finish.level, finish.stars));
        settings().current_level = finish.level;
        settings().saveOpenedLevelNum(finish.opened);
        showFinish(finish.stars);
        EXPECT_EQ(settings().openedLevelNum, finish.openedAfter);
        // The new number must be on disk as well as in the settings.
        EXPECT_EQ(Data().loadInteger("level_open.data", 0), finish.openedAfter);

        // The button is shown on every level but the last, even where pressing it has no effect
        // yet.
        EXPECT_EQ(sim::findLeaf("next").has_value(), finish.level < 4);
        if (finish.level < 4) {
            press("next");
        } else {
            // Without "next" three buttons are left, and "edit" as the middle one must sit in the
            // centre.
            EXPECT_NEAR(sim::findLeaf("edit")->center().x, screen().CX, 1e-6);
        }
        EXPECT_EQ(std::exchange(chosen, {}).size(), finish.offersNext ? 1U : 0U);
        // Where no choice was made the popup is still open, and it would stand in the way of the
        // next round.
        removeObject(open);
    }
}

TEST_F(LevelPopups, TheCarDrivesOnInTheStripWithoutMeetingTheLevel) {
    car::PhysicsCar& live = park();
    live.setPosition({0, -300});
    physics().pause();
    showFinish(3);
    sim::waitMs(2000);
    // The live car was put high above the road. Having come down this far, it was not held up by
    // the ground that the popup shows.
    EXPECT_GT(live.getBody().y(), kRoadY - 200) << "it fell through the strip's ground";

    // A strip 1200 wide around the car, which the ground pictures must cover at each check while
    // they pass beneath it.
    const Bounds window = Bounds::around(sim::findLeaf("body.png")->center(), {1200, 1});
    for (int second = 0; second < 30; ++second) {
        sim::waitMs(1000);
        EXPECT_LT(distance(sim::findLeaf("body.png")->center(), window.center()), 10);
        Bounds ground = Bounds::none();
        for (const sim::Leaf& leaf : sim::shownLeaves()) {
            if (leaf.image.ends_with("success-8.png")) ground.include(leaf.bounds);
        }
        EXPECT_TRUE(ground.encloses(window));
    }
    // The car stays at its place on the screen, so the distance it has driven shows only in its
    // parent's own coordinates.
    EXPECT_GT(sim::findLeaf("body.png")->object->parent()->x(), 5000);
}

// The finish popup shows a car too, which goes when the popup closes. The live car's smoke must
// still appear once it drives again.
TEST_F(LevelPopups, ClosingTheFinishLeavesTheLiveCarItsSmoke) {
    car::PhysicsCar& live = park(car::twoWheeler({car::pieceAt("pasters-new-yanchong-1", {300, -200})}));
    ASSERT_FALSE(live.equipsMgr.equips.empty());
    showFinish(3);
    press("replay");
    driveFor(live, 1, 500);
    EXPECT_TRUE(sim::findLeaf("equips-yan-1.png"));
}

TEST_F(LevelPopups, TheGiftBoxUnlocksOnePieceAsItIsMade) {
    const std::string piece = "blocks-block-white-9";
    // Only one piece is locked, so the box has no other to choose and the test knows which gift to
    // expect.
    ASSERT_TRUE(Data().save("lock.data", {{piece, true}, {"equips-tire-1-3", false}}));
    const car::LockTable prepared;
    ctx.onPause();
    show(GameBox::create(ctx.transMgr, stage(), choice("confirm")));
    // Unlocked on disk while the popup is still open, before "confirm" is pressed.
    EXPECT_EQ(Data().load("lock.data").at(piece), false);
    EXPECT_EQ(sim::findLeaf("gift").value().image, car::config::getBlockPath(piece));

    const Handle<DisplayObject> light = sim::findLeaf("ui3-light-1.png").value().object;
    const double turned = light->rotation();
    sim::runFrames(10);
    // Two degrees a frame.
    EXPECT_EQ(light->rotation(), turned + 20);
    press("confirm");
    EXPECT_THAT(chosen, ElementsAre("confirm"));

    // Without a lock table there is nothing to give: the popup shows no gift, does not create the
    // file, and still closes on "confirm", even with an empty callback.
    ASSERT_TRUE(files().deleteFile({"lock.data", BaseDir::Documents}));
    show(GameBox::create(ctx.transMgr, stage(), {}));
    EXPECT_FALSE(sim::findLeaf("gift"));
    EXPECT_FALSE(files().exists({"lock.data", BaseDir::Documents}));
    press("confirm");
    EXPECT_FALSE(open);
}

}  // namespace
}  // namespace tolvo::track
