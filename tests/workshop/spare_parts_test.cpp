/*
 * Exercises three workshop parts directly: the simpler placement rules, an upright slider and the
 * step bar. Each test builds just the groups or page its part needs, then calls it or sends
 * simulated touches. Waits matter in the step bar test, where changes arrive with a delay.
 */
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "tests/car/support/car_test.h"
#include "tests/car/support/sample_build.h"
#include "workshop/controls/step_controller.h"
#include "workshop/palettes/size_controls.h"
#include "workshop/rules/rules_change_anchor.h"

// The parts of the workshop that its screen does not use.
namespace tolvo::workshop {
namespace {

using SpareParts = car::CarTest;

TEST_F(SpareParts, TheSimplerRulesPutWheelsBehindAndJudgeABrickByItsCells) {
    Workbench bench;
    bench.sndMgr.init();
    bench.buildGroup = display::newGroup(stage());
    // Just below the brick, which stands on a cell of the grid that starts at the safe area's top.
    bench.toolbarGroup = display::newRect(stage(), {screen().CX, screen().T + 2500}, {screen().RW, 488});
    // A handle and not a reference, because the rules remove the brick at the end and the test
    // must be able to ask whether it is gone.
    const Handle<car::Piece> brick = car::addBrick(*bench.buildGroup, "blocks-block-red-1", {48, 20});
    car::Piece& wheel = car::addLoosePiece(*bench.buildGroup, "equips-tire-1-3", brick->position(), 0.4);
    ChangeAnchorRules rules(bench);

    rules.begin(*brick, {});
    rules.checkOrder(*brick);
    // The wheel was added after the brick, so it only comes first if checkOrder has moved it.
    EXPECT_EQ(bench.pieces(), (std::vector{&wheel, brick.get()}));

    rules.move(*brick, {0, 20});
    EXPECT_EQ(brick->alpha(), 1) << "its box is in the palette, but none of its cells";
    rules.move(*brick, {0, 30});
    rules.ended(*brick, {});
    EXPECT_FALSE(brick) << "the last move decides, not the lift";
}

TEST_F(SpareParts, AnUprightSliderFollowsOneFingerWithinItsTrack) {
    Slider& slider = createSlider(stage());
    slider.setPosition(screen().center());
    std::string heard;
    for (const char* event : {"press", "move", "release"}) {
        // Each event leaves its first letter in `heard`, so the order and number of calls can be
        // compared as one string.
        slider.registerEvent(event, [&heard, event](Slider&) { heard += *event; });
    }
    EXPECT_THROW(slider.triggerEvent("tap"), Error);

    const Vec2 grabbed = screen().center() + Vec2{0, 30};
    sim::down(grabbed);
    sim::drag(grabbed, grabbed - Vec2{0, 200}, 2, 2);
    // The 300 sideways has no effect; the 141 along the track gives 0.75. Further on, 900 already
    // reaches the end, so the move to 950 changes nothing and `heard` holds two moves, not three.
    sim::moveTo(grabbed + Vec2{300, 141});
    EXPECT_DOUBLE_EQ(slider.value(), 0.75);
    sim::moveTo(grabbed + Vec2{0, 900});
    sim::moveTo(grabbed + Vec2{0, 950});
    sim::cancel();
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(heard, "pmmr");
}

class NotingPage : public BuildPage {
public:
    std::string steps;

    void setCanGoToNextStep(bool) override {}
    Bounds getBounds() const override { return {}; }
    void prepareToBlock() override { steps += 'b'; }
    void prepareToAttach() override { steps += 'a'; }
};

TEST_F(SpareParts, TheStepBarCanBeMovedOnWithoutItsButtons) {
    auto& page = stage().add<NotingPage>();
    auto& bar = page.add<StepController>(page, Exits{});
    bar.onInit();
    bar.next();
    sim::waitMs(200);
    EXPECT_TRUE(bar.isTargetStep(Step::Attach) && !bar.checkNextStep() && sim::findLeaf("go"));

    // This step back comes while the bar is still changing. The page hears of it between 300 and
    // 500 ms later, not at once.
    bar.setCurrentStep(Step::Block, false);
    sim::waitMs(300);
    EXPECT_EQ(page.steps, "a") << "the buttons are still on their way out";
    sim::waitMs(200);
    EXPECT_EQ(page.steps, "ab");
    EXPECT_TRUE(bar.checkNextStep() && !sim::findLeaf("go"));
}

}  // namespace
}  // namespace tolvo::workshop
