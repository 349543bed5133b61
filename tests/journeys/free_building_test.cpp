/*
 * Plays the building screen through simulated touches and checks three things against one another:
 * the pieces on the bench, the buttons on show and the recorded operation steps. A test opens the
 * workshop, chooses a tab, pulls pieces from their cards and moves them by finger. Handles to the
 * pieces turn false once a piece is removed, which is how removals are seen. Where the record has
 * to follow the build, the steps are replayed and compared with the bench. The later tests also
 * save and reopen cars, fail the disk and plant documents by hand.
 */
#include "engine/device/device.h"
#include "engine/files/files.h"
#include "tests/car/support/sample_build.h"
#include "tests/journeys/support/workshop_test.h"
#include "ui/screens/loading.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::play {
namespace {

using testing::ElementsAre;

// The card's name carries its colour, so tests that pull this one choose red first through
// openWithRedBricks.
constexpr const char* kBrick = "blocks-block-red-1";
constexpr const char* kWheel = "equips-tire-1-3";
constexpr const char* kKnob = "scaleButton.png";

class FreeBuilding : public WorkshopTest {
protected:
    using WorkshopTest::WorkshopTest;

    void openWithRedBricks() {
        openNewCar();
        chooseColor("red");
    }

    // This is a reference into the recorder, not a copy, so a test that compares lengths notes the
    // size before it acts.
    static const std::vector<car::OperationStep>& steps() { return bench().operationRecorder->getData().data; }

    /// Saving would fill in what the record lacks, so this is asked before.
    static void expectRecordToEndInTheBuild() {
        // The steps are boiled down to the last state of each piece. The comparison is in order,
        // so a wrong stacking order fails just as a wrong name, scale or position does.
        std::vector<car::AddStep> replayed;
        for (const car::RecordedPiece& piece : car::outcomeOf(steps())) replayed.push_back(piece.state);
        std::vector<car::AddStep> built;
        for (const car::Piece* piece : bench().pieces()) {
            built.push_back({piece->name, piece->blockType, piece->scales(), piece->position()});
        }
        EXPECT_EQ(replayed, built);
    }
};

TEST_F(FreeBuilding, TheHintOpensThePaletteAndEveryCardOfEveryTabGivesItsPiece) {
    // Starts on the screen itself instead of calling openNewCar, so that the state before
    // buildSmallCar opens the palette can be checked.
    start({.firstScreen = ui::scene_info::draw(1, "free")});
    EXPECT_FALSE(isShown("ui1.png") || isShown("color-red") || isShown("nextstep"));
    buildSmallCar();
    EXPECT_FALSE(isShown("hint"));
    for (const Tab tab :
         {Tab::Bricks, Tab::Wheels, Tab::Lights, Tab::Windows, Tab::Gear, Tab::Letters, Tab::Characters, Tab::Treats}) {
        // Gear and the tabs listed after it belong to the second step, so the step changes once,
        // in the middle of the list.
        if (tab == Tab::Gear) stepOn();
        chooseTab(tab);
        const bool hasColors = tab == Tab::Bricks || tab == Tab::Windows;
        EXPECT_EQ(isShown("color-red"), hasColors);
        for (const std::string& name : cardNames()) {
            // Tabs without colours pass whatever the name is; in the other two, a card of another
            // colour is an error.
            EXPECT_TRUE(!hasColors || name.find("-red-") != std::string::npos) << name;
            // The piece is held and let go over the palette, so trying out the cards adds nothing
            // to the three pieces of the small car.
            EXPECT_EQ(holdNewPiece(name, onThePalette()).name, name);
            sim::up(onThePalette());
        }
    }
    EXPECT_EQ(bench().pieces().size(), 3U);
}

TEST_F(FreeBuilding, ALockedBrickHasAPadlockAndStaysInThePaletteInEveryColour) {
    // The lock names the white brick, yet the red one of the same shape is refused below: a lock
    // covers the shape in its other colours too. It is planted before the workshop opens.
    home.plant("documents/lock.data", R"({"blocks-block-white-1": true})");
    openWithRedBricks();
    EXPECT_TRUE(isShown("ui6-suo.png"));
    EXPECT_THROW(pullPiece(kBrick, screen().center()), Error);
    // The pull ended in a throw, so the touch it began is cancelled before the next pull starts.
    sim::cancel();
    EXPECT_TRUE(pullPiece("blocks-block-red-4", screen().center()));
}

TEST_F(FreeBuilding, ABrickIsPlacedSentBackOrRemovedAndTheRecordKeepsUp) {
    openWithRedBricks();
    const Handle<car::Piece> upper = pullPiece(kBrick, {1000, 900});
    movePiece(*upper, middleOf(*upper));
    EXPECT_EQ(steps().size(), 1U) << "a drop on the same spot is no step";
    // This brick goes 94 units below the first. It is placed later but comes first in the list, so
    // the order of the pieces is not the order of placing.
    const Handle<car::Piece> lower = pullPiece(kBrick, {1000, 994});
    EXPECT_THAT(bench().pieces(), ElementsAre(lower.get(), upper.get()));

    // At 60 units to the side the new brick is too close to the upper one: it turns half
    // transparent while held, and letting it go there adds no piece.
    EXPECT_EQ(holdNewPiece(kBrick, {1060, 900}).alpha(), 0.5);
    sim::up({1060, 900});
    EXPECT_EQ(bench().pieces().size(), 2U);

    const Vec2 place = lower->position();
    const Vec2 grabbed = middleOf(*lower);
    // The upper brick has this place, so the lower one goes back to where it was taken from.
    movePiece(*lower, {1000, 900});
    EXPECT_EQ(lower->position(), place);

    // While one finger holds it over the upper brick, another takes its place.
    const Vec2 away = grabbed - Vec2{0, 94};
    sim::down(grabbed, 2);
    sim::moveTo(grabbed, 2);
    sim::moveTo(away, 2);
    ASSERT_TRUE(pullPiece(kBrick, grabbed));
    // The place under the finger is taken, and so by now is the one the brick came from. With
    // nowhere to go back to, it is removed.
    sim::up(away, 2);
    EXPECT_FALSE(lower);

    // A placed brick dropped on the palette is removed, and the replay below must show that
    // removal as well.
    movePiece(*upper, onThePalette());
    EXPECT_FALSE(upper);
    expectRecordToEndInTheBuild();
}

TEST_F(FreeBuilding, RaisingAWheelOrAStickerIsRecorded) {
    openNewCar();
    const SmallCar car = buildSmallCar();
    // A tap without any movement still brings the wheel to the end of the list. The replay
    // compares order, so this must have been recorded.
    sim::tap(middleOf(*car.rearWheel));
    EXPECT_EQ(bench().pieces().back(), car.rearWheel.get());
    expectRecordToEndInTheBuild();

    stepOn();
    chooseTab(Tab::Letters);
    const Handle<car::Piece> letter = pullPiece("pasters-letter-nil-a", middleOf(*car.frontWheel) + Vec2{150, 0});
    // The letter does not simply join the end. The rear wheel was last before the pull, and now
    // the front wheel is, with the letter in between, so one pull can reorder pieces that were
    // there already.
    EXPECT_THAT(bench().pieces(),
                ElementsAre(car.brick.get(), car.rearWheel.get(), letter.get(), car.frontWheel.get()));
    expectRecordToEndInTheBuild();
}

TEST_F(FreeBuilding, TheSliderSizesTheSelectionUntilSomethingElseIsTouched) {
    openNewCar();
    const SmallCar car = buildSmallCar();
    EXPECT_DOUBLE_EQ(car.frontWheel->xScale(), 0.3875);
    const std::size_t before = steps().size();
    // Touching the knob without changing the size must not add a step; the slide after it adds
    // exactly one.
    sim::tapOn(kKnob);
    EXPECT_EQ(steps().size(), before);
    // The value lies past the end of the slider, so the size stops at 0.8625. The front wheel
    // takes it as the current selection, while the rear wheel keeps its 0.3875.
    slideScaleTo(1.2);
    EXPECT_DOUBLE_EQ(car.frontWheel->yScale(), 0.8625);
    EXPECT_DOUBLE_EQ(car.rearWheel->yScale(), 0.3875);
    EXPECT_EQ(steps().size(), before + 1);

    // The knob's place is noted while it is on show, because choosing a tab hides it. A wheel is
    // then put on that very spot.
    const Vec2 knob = sim::findLeaf(kKnob)->center();
    chooseTab(Tab::Wheels);
    EXPECT_FALSE(isShown(kKnob));
    const Handle<car::Piece> beneath = pullPiece(kWheel, knob);
    // Pulling the wheel selected it and brought the slider back, so the tab is chosen again to
    // hide it before the wheel is grabbed.
    chooseTab(Tab::Wheels);
    movePiece(*beneath, {500, 500});
    EXPECT_LT(distance(beneath->position(), {500, 500}), 20) << "a hidden slider is in no finger's way";
}

TEST_F(FreeBuilding, AWheelOrStickerLetGoAsItLeavesItsCardIsNotKept) {
    openNewCar();
    buildSmallCar();
    const std::size_t recorded = steps().size();
    for (const Tab tab : {Tab::Wheels, Tab::Gear}) {
        if (tab == Tab::Gear) stepOn();
        chooseTab(tab);
        const Vec2 card = sim::findLeaf(cardNames().front())->center();
        sim::down(card);
        sim::slide(card, card - Vec2{0, 100}, 2);
        // The last unit of the way is a move of its own, so that the finger lifts just after the
        // piece has come out, while it is still over its card.
        sim::moveTo(card - Vec2{0, 101});
        ASSERT_EQ(bench().tempGroup->numChildren(), 1) << "the piece has come out over its card";
        sim::up(card - Vec2{0, 101});
        // The piece gets time to leave the group for held pieces before that group is counted.
        sim::waitMs(400);
        EXPECT_EQ(bench().tempGroup->numChildren(), 0);
        EXPECT_EQ(bench().pieces().size(), 3U);
    }
    EXPECT_EQ(steps().size(), recorded);
}

TEST_F(FreeBuilding, TheSixteenthWheelReplacesTheFifteenth) {
    openNewCar();
    chooseTab(Tab::Wheels);
    std::vector<Handle<car::Piece>> wheels;
    // In a row across the middle of the screen, clear of its edges and of the tabs.
    for (int count = 0; count < 16; ++count) {
        // The sixteen places are 100 units apart and centred: count 0 gives 100 * (0 - 7.5) = -750
        // from the middle, and count 15 gives +750.
        wheels.push_back(pullPiece(kWheel, {screen().CX + 100 * (count - 7.5), 800}));
    }
    EXPECT_EQ(bench().pieces().size(), 15U);
    // Index 14 is the fifteenth wheel. It made room for the sixteenth, so the first fourteen and
    // the last remain, fifteen in all.
    EXPECT_FALSE(wheels[14]);
    EXPECT_FALSE(isShown("nextstep")) << "wheels alone are no car";
    expectRecordToEndInTheBuild();
}

TEST_F(FreeBuilding, TheBarsStayAwayWhileAFingerRestsOnTheWorkspaceHoweverItEnds) {
    openNewCar();
    buildSmallCar();
    // The touch ends in three ways: lifted where it rests, cancelled, or lifted over the palette.
    // The bars must come back after each of them.
    const Callback endings[] = {[] { sim::up({300, 600}); }, [] { sim::cancel(); }, [] { sim::up(onThePalette()); }};
    for (const Callback& ending : endings) {
        sim::down({300, 600});
        sim::waitMs(400);
        EXPECT_FALSE(isShown("ka-icon-1") || isShown("nextstep") || isShown("handle") || isShown(kKnob));
        ending();
        sim::waitMs(400);
        EXPECT_TRUE(isShown("ka-icon-1") && isShown("nextstep") && isShown("handle"));
        // The touch on the empty workspace ended the selection, so the slider does not return with
        // the bars.
        EXPECT_FALSE(isShown(kKnob));
    }
}

TEST_F(FreeBuilding, AChangeOfStepDropsAHeldPieceWhereItIsAndSwapsTheButtons) {
    openNewCar();
    const SmallCar car = buildSmallCar();
    const Vec2 next = sim::findLeaf("nextstep")->center();
    const Vec2 place = car.brick->position();
    // The step changes when the button is released, not when it is pressed. Finger 2 therefore
    // presses first, the other finger takes the brick, and the release then comes while the brick
    // is held.
    sim::down(next, 2);
    sim::down(middleOf(*car.brick));
    sim::up(next, 2);
    // The first finger goes on moving after the change, and the brick must no longer follow it.
    sim::moveTo({300, 600});
    sim::up({400, 600});
    sim::waitMs(800);
    ASSERT_TRUE(car.brick);
    EXPECT_EQ(car.brick->position(), place);
    EXPECT_TRUE(isShown("go") && isShown("backstep") && isShown("ka-paster-1"));
    EXPECT_FALSE(isShown("nextstep") || isShown("handle") || isShown("ka-icon-1"));

    stepBack();
    EXPECT_TRUE(isShown("nextstep") && isShown("handle") && isShown("ka-icon-1"));
    EXPECT_FALSE(isShown("go") || isShown("backstep") || isShown("ka-paster-1"));
}

TEST_F(FreeBuilding, AFullDiskLeavesTheOldCarListedAndTheChildWithTheBuild) {
    openNewCar();
    buildSmallCar();
    stepOn();
    const car::CarFolder old = saveCar();
    reopen(old);
    stepOn();
    pullPiece(cardNames().front(), {500, 500});
    const std::vector<std::string> build = car::looksOf(*bench().buildGroup);

    // The gate lets deletes through and refuses the other disk steps, as a full disk would. A save
    // that deleted the old car before the new one was written would lose it here.
    files().setDiskGate([](DiskStep step, const FilePath&) { return step == DiskStep::Delete; });
    pressGo();
    waitForScreen(ui::scene_info::kDraw);
    EXPECT_EQ(device().alerts().size(), 1U);
    EXPECT_EQ(car::looksOf(*bench().buildGroup), build);
    EXPECT_THAT(car::SavedCars().list(), ElementsAre(car::SavedCarEntry{old.name()}));

    files().setDiskGate({});
    // With the disk working again, the build still on the bench is saved under a new name and
    // takes the old car's place in the list.
    const std::string name = saveCar().name();
    EXPECT_NE(name, old.name());
    EXPECT_THAT(car::SavedCars().list(), ElementsAre(car::SavedCarEntry{name}));
}

TEST_F(FreeBuilding, PiecesAtTheVeryEdgesSurviveATapAndReopening) {
    openWithRedBricks();
    const double paletteTop = sim::findLeaf("ui1.png")->bounds.yMin;
    // The rightmost place that takes a brick: on a 4:3 screen its snap carries it past what a drop allows, on a
    // wider one the grid's last column ends a few units short of the edge.
    Handle<car::Piece> brick;
    // Goes left from 60 units inside the edge, 6 units at a time, until a brick stays where it was
    // dropped. It gives up 300 units from the edge.
    for (double x = screen().R - 60; !brick && x > screen().R - 300; x -= 6) {
        brick = pullPiece(kBrick, {x, 400});
        sim::runFrames(1);
    }
    ASSERT_TRUE(brick);
    // Less than half a brick's width is left on the right, so this really is a place at the edge.
    ASSERT_GT(brick->contentBounds().xMax + brick->contentWidth() / 2, screen().R) << "no brick fits beyond it";
    sim::tap(middleOf(*brick));
    chooseTab(Tab::Wheels);
    const Handle<car::Piece> wheel = pullPiece(kWheel, {500, 500});
    slideScaleTo(0);
    // The lowest place that takes a wheel, wherever the snap to the grid, which starts at the safe area's top, lets it
    // be: a hand slides it down over the palette's top until it fades, and lifts it at the last place where it did not.
    const Vec2 held = wheel->contentBounds().center();
    sim::down(held);
    sim::moveTo(held);
    sim::slide(held, {500, paletteTop - 40}, 3);
    Vec2 lowest{500, paletteTop - 40};
    // Moves down 4 units at a time and remembers the last place where the wheel was not faded,
    // giving up 100 units below the palette's top.
    for (Vec2 next = lowest; wheel->alpha() == 1 && next.y < paletteTop + 100; next.y += 4) {
        sim::moveTo(next);
        if (wheel->alpha() == 1) lowest = next;
    }
    // The finger may stand where the wheel faded, so it goes back to the last good place before it
    // lifts.
    sim::moveTo(lowest);
    sim::up(lowest);
    sim::waitMs(350);
    ASSERT_TRUE(wheel);
    ASSERT_GT(wheel->contentBounds().yMax, paletteTop) << "it reaches over the palette";
    // With this second wheel the car has a brick and two wheels, like the small car, so the step
    // button can be used.
    pullPiece(kWheel, {900, 500});
    stepOn();
    const std::vector<std::string> build = car::looksOf(*bench().buildGroup);
    ASSERT_EQ(build.size(), 3U);

    reopen(saveCar());
    EXPECT_EQ(car::looksOf(*bench().buildGroup), build);
}

TEST_F(FreeBuilding, ACarFromOutsideLosesWhatCannotBeReachedAndKeepsTheSliderOnItsTrack) {
    // Two of the four children may come in, the wheels. The brick lies too far down to be reached,
    // and the last name is no piece.
    home.plant("documents/data/odd/data.json", R"({"_mark": {"gridOrigin": [-798, 0]}, "ipadPro": true, "children": [
        {"name": "blocks-block-red-1", "position": [462, 2585], "gridId": "55,21"},
        {"name": "equips-tire-1-3", "position": [1000, 1000], "scale": [2, 2]},
        {"name": "equips-tire-1-3", "position": [2000, 1000], "scale": [0.4, 0.4]},
        {"name": "../../etc/passwd", "position": [500, 500]}]})");
    reopen(car::CarFolder::saved("odd"));
    ASSERT_EQ(bench().pieces().size(), 2U);
    EXPECT_FALSE(isShown("nextstep"));

    const car::Piece& giant = *bench().pieces().front();
    sim::tap(middleOf(giant));
    sim::waitMs(200);
    // The document gave this wheel a size of 2. After the tap it has 0.8625, the slider's largest,
    // so the knob stays on its track.
    EXPECT_DOUBLE_EQ(giant.xScale(), 0.8625);
    EXPECT_TRUE(sim::findLeaf("scaleButtonBase.png")->bounds.contains(sim::findLeaf(kKnob)->center()));
    expectRecordToEndInTheBuild();

    // A document that cannot be parsed must still open a workshop in which a car can be built.
    home.plant("documents/data/odd/data.json", "{ damaged");
    reopen(car::CarFolder::saved("odd"));
    EXPECT_TRUE(buildSmallCar().frontWheel);
}

TEST_F(FreeBuilding, AVisitLeavesNothingBehind) {
    start({.firstScreen = ui::scene_info::gallery()});
    const auto visit = [] {
        ui::gotoScene(ui::scene_info::draw(1, "free"));
        waitForScreen(ui::scene_info::kDraw);
        buildSmallCar();
        pressHome();
        waitForScreen(ui::scene_info::kGallery);
        // The counts are taken on an empty scene, after a second's wait, so that neither the
        // workshop nor the gallery adds to them.
        ui::sceneRegistry().add<ui::MyScene>("blank");
        ui::gotoScene({"blank"});
        sim::waitMs(1000);
        const EngineCounts counts = engine().counts();
        ui::gotoScene(ui::scene_info::gallery());
        waitForScreen(ui::scene_info::kGallery);
        return counts;
    };
    // What is loaded once and kept for good is already in the first visit's counts, so the second
    // visit must add nothing to them.
    const EngineCounts first = visit();
    EXPECT_EQ(visit(), first);
}

}  // namespace
}  // namespace tolvo::play
