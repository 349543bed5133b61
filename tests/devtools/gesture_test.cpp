/*
 * Checks a recogniser that collects the points of one finger's stroke and names the stroke by its
 * direction, its turn or its return to the start. By default a stroke is classified at its lift;
 * in timer mode a half-second timer takes whatever has been collected. Several tests break a
 * stroke off by a cancel, a pause or an object that takes the lift, then draw a plain one, because
 * points left behind could spoil its name. The rest cover second fingers, the trail, the label,
 * the sound and what `Exit` gives up.
 */
#include "devtools/gesture/gesture.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::devtools::gesture {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kStart{1000, 1400};

struct GestureTest : ui::UiTest {
    /// A stroke through the points, one move a frame.
    static void stroke(const std::vector<Vec2>& points) {
        // The list must not be empty, as its first and last points are read unchecked. The lift
        // comes at the last point, where the finger already is.
        sim::down(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) sim::moveTo(points[i]);
        sim::up(points.back());
    }

    static void swipe(Vec2 chord) {
        std::vector<Vec2> points;
        // Nine points in eight equal steps: a chord of (100, -20) advances by (12.5, -2.5) each
        // time. A straight line leaves the chord alone to decide the name.
        for (int i = 0; i <= 8; ++i) points.push_back(kStart + chord * (i / 8.0));
        stroke(points);
    }

    /// A full turn about `centre`, clockwise on screen or not.
    static std::vector<Vec2> circle(bool clockwise, Vec2 centre = kStart, double radius = 300) {
        std::vector<Vec2> points;
        for (int i = 0; i <= 24; ++i) {
            // As y grows downwards, a rising angle runs clockwise on screen. The 24 steps are 15
            // degrees each, and the last point meets the first again to close the turn.
            const double angle = (clockwise ? 1 : -1) * 2 * std::numbers::pi * i / 24;
            points.push_back(centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)});
        }
        return points;
    }

    // `GestureResult` gives null after `Exit`, so this may be called only while the recogniser is
    // in use.
    const std::vector<std::string>& results() const { return *recogniser->GestureResult(); }

    // Stands before the recogniser because members are built in this order and the recogniser is
    // built on the layer.
    Group& layer = display::newGroup(stage());
    Owned<GestureRecognizer> recogniser = makeOwned<GestureRecognizer>(layer, GestureOptions{});
};

TEST_F(GestureTest, SwipesAreToldApartByTheirDirection) {
    struct Case {
        Vec2 chord;
        std::string_view tag;
    };
    // The cases lie on both sides of the border between straight and diagonal. (100, -20) is about
    // 11 degrees off the axis and counts as right; (100, -50) is about 27 degrees off and counts
    // as right and up. Eight equal sectors, with borders 22.5 degrees from the axes, fit all nine
    // cases.
    const std::vector<Case> cases{{{100, -20}, tag::right},  {{100, -50}, tag::rightUp}, {{20, -100}, tag::up},
                                  {{-100, 0}, tag::left},    {{0, 120}, tag::down},      {{-80, 60}, tag::leftDown},
                                  {{-70, -90}, tag::leftUp}, {{90, 70}, tag::rightDown}, {{-100, 10}, tag::left}};
    // One recogniser takes all the swipes in turn, so the comparison also covers the order of the
    // list.
    for (const Case& c : cases) swipe(c.chord);
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.emplace_back(c.tag);
    EXPECT_EQ(results(), expected);
    EXPECT_THAT(recogniser->points(), IsEmpty());
}

TEST_F(GestureTest, RollsAreToldFromSwipesAndByTheirTurn) {
    stroke(circle(true));
    stroke(circle(false));
    EXPECT_THAT(results(), ElementsAre("CW", "CCW"));

    // Straight out and back past the first point sweeps half a turn: a roll, not a swipe.
    const std::vector<Vec2> outAndBack{kStart, kStart + Vec2{100, 0}, kStart + Vec2{200, 0}, kStart + Vec2{100, 0},
                                       kStart + Vec2{-50, 0}};
    // Seen from the first point, the stroke lies at 0 degrees until it passes back over that point
    // and then at 180. The difference is the sweep.
    EXPECT_NEAR(GestureRecognizer::checkRadiate(outAndBack).sweep, 180, 1e-9);
    recogniser->ClearResultList();
    stroke(outAndBack);
    ASSERT_EQ(results().size(), 1U);
    // Half a turn is as much one way round as the other, so either name will do.
    EXPECT_TRUE(results().front() == "CW" || results().front() == "CCW") << results().front();

    // A stroke that ends where it began goes nowhere.
    recogniser->ClearResultList();
    stroke({kStart, kStart + Vec2{3, 0}, kStart});
    EXPECT_THAT(results(), ElementsAre("stay"));
}

TEST_F(GestureTest, ATapRecordsNothingAndLeavesNothingForTheNextStroke) {
    // The tap is far from the swipe on purpose. If its point were kept, the next chord would be
    // (750, 600) instead of (150, 0), which is a diagonal.
    sim::tap(kStart + Vec2{-600, -600});
    EXPECT_THAT(results(), IsEmpty());
    EXPECT_THAT(recogniser->points(), IsEmpty());
    swipe({150, 0});
    EXPECT_THAT(results(), ElementsAre("right"));

    // The list grows until it is cleared, and is the same list each time.
    const std::vector<std::string>* list = recogniser->GestureResult();
    swipe({0, -150});
    EXPECT_EQ(recogniser->GestureResult(), list);
    EXPECT_THAT(*list, ElementsAre("right", "up"));
    // Clearing empties the list in place, so a caller may keep the pointer across it, though not
    // across `Exit`.
    recogniser->ClearResultList();
    EXPECT_THAT(*list, IsEmpty());
}

TEST_F(GestureTest, ACancelledStrokeRecordsNothingAndLeavesNothingForTheNextStroke) {
    const auto cancelledStroke = [] {
        sim::down(kStart + Vec2{-400, -300});
        sim::moveTo(kStart + Vec2{-350, -300});
        sim::cancel();
    };
    swipe({0, -150});
    cancelledStroke();
    EXPECT_THAT(recogniser->points(), IsEmpty());
    // A first point left from the cancelled stroke would make this chord (400, 150), which is no
    // longer up.
    swipe({0, -150});
    EXPECT_THAT(results(), ElementsAre("up", "up"));

    // Nor does the timer classify it.
    recogniser->Exit();
    // The new recogniser is built before the assignment lets go of the old one. The `Exit` above
    // makes sure the two do not listen side by side.
    recogniser = makeOwned<GestureRecognizer>(layer, GestureOptions{.timerFlag = true});
    cancelledStroke();
    // Long enough for two rounds of the half-second timer, either of which would classify points
    // that were kept.
    sim::waitMs(1000);
    EXPECT_THAT(results(), IsEmpty());
}

TEST_F(GestureTest, AStrokeEndedWhilePausedLeavesNothingForTheStrokeAfterTheResume) {
    for (const bool isCancelled : {true, false}) {
        SCOPED_TRACE(isCancelled ? "cancelled" : "lifted");
        recogniser->ClearResultList();
        // A wobbly stroke right and down, and the game pauses under the finger before it is over.
        sim::down(kStart);
        for (const Vec2 step : {Vec2{30, 4}, {70, 31}, {118, 62}, {121, 60}, {160, 95}}) sim::moveTo(kStart + step);
        // Six points are held at this moment, the touch and five moves. The stroke ends while the
        // recogniser is paused, and these points still have to be gone after `Resume`.
        recogniser->Pause();
        sim::moveTo(kStart + Vec2{190, 120});
        if (isCancelled) {
            sim::cancel();
        } else {
            sim::up(kStart + Vec2{190, 120});
        }
        recogniser->Resume();
        EXPECT_THAT(recogniser->points(), IsEmpty());

        // The next stroke goes up, a few units off the line on the way, from below where the last one began.
        const Vec2 from = kStart + Vec2{-40, 200};
        sim::down(from);
        // The chord is (-2, -180), plainly up. Measured from `kStart`, where the broken stroke
        // began, the same end lies at (-42, 20), left and down, so old points would change the
        // name.
        for (const Vec2 step : {Vec2{2, -30}, {-3, -70}, {4, -71}, {1, -120}, {-2, -180}}) sim::moveTo(from + step);
        sim::up(from + Vec2{-2, -180});
        EXPECT_THAT(results(), ElementsAre("up"));
    }
}

TEST_F(GestureTest, ItFollowsTheFirstFingerAndTheOthersLeaveItsStrokeAlone) {
    // Several events reach the game within one frame.
    const auto frame = [](std::initializer_list<std::tuple<PointerId, TouchPhase, Vec2>> events) {
        // The `sim` moves run a frame each, so events are queued directly here to bring several
        // into one frame.
        for (const auto& [pointer, phase, at] : events) touches().queue(pointer, phase, at);
        sim::runFrames(1);
    };
    using enum TouchPhase;
    const Vec2 second = kStart + Vec2{-500, 300};

    // A second finger comes down while the first swipes up, moves in the same frames, and is cancelled; the first
    // then wobbles to the right before it lifts.
    sim::down(kStart);
    frame({{1, Moved, kStart + Vec2{3, -40}}, {2, Began, second}});
    frame({{2, Moved, second + Vec2{60, 10}}, {1, Moved, kStart + Vec2{-2, -90}}, {2, Moved, second + Vec2{120, 25}}});
    frame({{1, Moved, kStart + Vec2{4, -150}}, {2, Cancelled, {}}});
    // The touch and one move in each of the three frames make four; the second finger's events add
    // none.
    EXPECT_EQ(recogniser->points().size(), 4U);
    // These moves must still belong to the stroke, as the cancel was the other finger's. The chord
    // ends at (14, -150), which remains up.
    sim::moveTo(kStart + Vec2{9, -151});
    sim::moveTo(kStart + Vec2{14, -150});
    sim::up(kStart + Vec2{14, -150});
    EXPECT_THAT(results(), ElementsAre("up"));

    // A second finger that swipes down and lifts while the first is still drawing records nothing, and its lift
    // does not end the first finger's stroke.
    recogniser->ClearResultList();
    sim::down(kStart);
    frame({{1, Moved, kStart + Vec2{-50, 2}}, {2, Began, second}});
    // The second finger's event comes first in each frame, so a recogniser that went by order of
    // arrival rather than by pointer would mix the two strokes.
    for (int i = 1; i <= 4; ++i)
        frame({{2, Moved, second + Vec2{5.0 * (i % 2), 50.0 * i}}, {1, Moved, kStart + Vec2{-50.0 - 30 * i, 0}}});
    sim::up(second + Vec2{0, 200}, 2);
    EXPECT_THAT(results(), IsEmpty());
    sim::moveTo(kStart + Vec2{-200, -3});
    sim::up(kStart + Vec2{-200, -3});
    EXPECT_THAT(results(), ElementsAre("left"));

    // A finger that went down during another's stroke is not taken up when that one lifts; the next one down is.
    sim::down(kStart);
    sim::down(second, 2);
    sim::moveTo(kStart + Vec2{100, 0});
    sim::up(kStart + Vec2{100, 0});
    // This goes 150 units up with no other finger down, yet it adds no "up", because the finger
    // touched down during the other's stroke.
    sim::moveTo(second + Vec2{0, -150}, 2);
    sim::up(second + Vec2{0, -150}, 2);
    EXPECT_THAT(results(), ElementsAre("left", "right"));
    EXPECT_THAT(recogniser->points(), IsEmpty());
    swipe({0, 150});
    EXPECT_THAT(results(), ElementsAre("left", "right", "down"));
}

TEST_F(GestureTest, AStrokeWhoseLiftAnObjectTakesIsDroppedAndTheNextIsHeard) {
    Rect& button = display::newRect(stage(), kStart + Vec2{300, 0}, {120, 120});
    // Returning true for the lift alone means the button takes just that event. The last two moves
    // are over the button too, at 250 and 300 units, and still pass on.
    button.touch.listen(button, [](const TouchEvent& event) { return event.phase == TouchPhase::Ended; });
    sim::down(kStart);
    for (int i = 1; i <= 6; ++i) sim::moveTo(kStart + Vec2{50.0 * i, i % 2 ? 3.0 : -3.0});
    // The button takes this lift, so the recogniser has no lift to classify the stroke by, and yet
    // it must not keep the points.
    sim::up(kStart + Vec2{300, 0});
    EXPECT_THAT(results(), IsEmpty());
    EXPECT_THAT(recogniser->points(), IsEmpty());
    swipe({0, -150});
    EXPECT_THAT(results(), ElementsAre("up"));
}

TEST_F(GestureTest, InTimerModeTheCollectedPointsAreClassifiedEveryHalfSecondEvenWhilePaused) {
    recogniser->Exit();
    recogniser = makeOwned<GestureRecognizer>(layer, GestureOptions{.timerFlag = true});
    // The whole stroke has to fit into the timer's first half second, or it would be classified in
    // parts.
    sim::down(kStart);
    for (int i = 1; i <= 6; ++i) sim::moveTo(kStart + Vec2{30.0 * i, 0});
    recogniser->Pause();
    for (int i = 1; i <= 6; ++i) sim::moveTo(kStart + Vec2{180, 30.0 * i});  // heard by nobody
    // The touch and the six moves before the pause make seven. Had the paused moves counted too,
    // the chord would be (180, 180), right and down, and not right.
    EXPECT_EQ(recogniser->points().size(), 7U);
    sim::up(kStart + Vec2{180, 180});
    EXPECT_THAT(results(), IsEmpty());  // not at the lift
    // The timer runs on through the pause, so the seven points are classified before `Resume` is
    // called.
    sim::waitMs(500);
    EXPECT_THAT(results(), ElementsAre("right"));
    recogniser->Resume();
    sim::waitMs(1000);
    EXPECT_THAT(results(), ElementsAre("right"));  // no points, nothing recorded
}

TEST_F(GestureTest, TheTrailFollowsTheFingerAndFadesAndExitLeavesNothing) {
    recogniser->Exit();
    // Both counts are taken while no recogniser is listening, so they are the values that have to
    // return after the later `Exit`.
    const int listeners = touches().touch.count();
    const int endWatchers = touches().fingerEnded.count();
    recogniser = makeOwned<GestureRecognizer>(layer, GestureOptions{.openGestureTail = true, .isText = true});
    EXPECT_EQ(touches().touch.count(), listeners + 1);
    stage().background = {0.74, 0.9, 1, 1};
    const std::vector<Vec2> path = circle(true, kStart, 400);
    sim::down(path.front());
    for (std::size_t i = 1; i < 14; ++i) sim::moveTo(path[i]);
    int shown = 0;
    for (DisplayObject* dot : recogniser->trail()->children()) {
        // Dots with no alpha are not on show, and nothing is asked of where they stand.
        if (dot->alpha() > 0) {
            ++shown;
            EXPECT_NEAR(distance(dot->position(), kStart), 400, 40);
        }
    }
    EXPECT_GT(shown, 10);
    saveScreenshot("devtools-gesture-trail");
    // The finger is still down, so the dots must fade by themselves without waiting for a lift.
    sim::waitMs(350);
    for (DisplayObject* dot : recogniser->trail()->children()) EXPECT_EQ(dot->alpha(), 0);
    // The stroke goes on after the rest in the middle. Both parts together make the full turn that
    // the label names.
    for (std::size_t i = 14; i < path.size(); ++i) sim::moveTo(path[i]);
    sim::up(path.back());
    EXPECT_EQ(recogniser->label()->text(), "Gesture: CW");

    recogniser->Exit();
    // The second call must change nothing: the listener counts below have to come out as after a
    // single one.
    recogniser->Exit();
    EXPECT_EQ(recogniser->GestureResult(), nullptr);
    EXPECT_EQ(recogniser->trail(), nullptr);
    EXPECT_EQ(recogniser->label(), nullptr);
    EXPECT_EQ(touches().touch.count(), listeners);
    EXPECT_EQ(touches().fingerEnded.count(), endWatchers);
    // After `Exit`, `Pause` notes no pause and `setText` makes no new label, so late calls do not
    // bring anything back.
    recogniser->Pause();
    EXPECT_FALSE(recogniser->isPaused());
    recogniser->setText();
    EXPECT_EQ(recogniser->label(), nullptr);
}

TEST_F(GestureTest, TheSoundStartsAtTheFirstMoveAndIsNotRestartedWhileItPlays) {
    recogniser->Exit();
    recogniser = makeOwned<GestureRecognizer>(layer, GestureOptions{.openGestureAudio = "paging"});
    sim::down(kStart);
    // The touch alone starts no sound, so a tap that never moves stays silent.
    EXPECT_TRUE(ui::soundLoader().findTargetChannel("paging").empty());
    sim::moveTo(kStart + Vec2{50, 0});
    const std::vector<int> channels = ui::soundLoader().findTargetChannel("paging");
    // The test stops here when no channel is found, because `front` on an empty list is undefined.
    ASSERT_EQ(channels.size(), 1U);
    const PlayId play = audio().playOn(channels.front());
    sim::moveTo(kStart + Vec2{100, 0});
    sim::moveTo(kStart + Vec2{150, 0});
    EXPECT_EQ(ui::soundLoader().findTargetChannel("paging"), channels);
    // The same channel could be playing a fresh start of the sound. The equal play id shows that
    // it is still the first one.
    EXPECT_EQ(audio().playOn(channels.front()), play);
    sim::up(kStart + Vec2{150, 0});
}

}  // namespace
}  // namespace tolvo::devtools::gesture
