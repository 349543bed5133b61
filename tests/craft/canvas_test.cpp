/*
 * Tests painting on layers: how a stroke becomes stamps, where they land, and who holds the finger
 * and the sound meanwhile. Some tests drive the simulator, so that touches pass through the usual
 * dispatch and focus; others feed a layer directly for exact control of the points. Here a layer
 * is added to its manager before the touch listeners are made, and clearing, removing or
 * destroying must undo both. Results are read from the stamp count, the layer's pixels or the
 * state of the handles.
 */
#include "craft/paint/canvas.h"

#include <gmock/gmock.h>

#include "craft/paint/my_canvas_manager.h"
#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "tests/ui/support/ui_test.h"
#include "tools/simulator/driver.h"
#include "ui/sound/sound_list.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;

/// Counts the stamps as they are placed, since a layer drops them once drawn.
template <typename Base>
class Counting : public Base {
public:
    using Base::Base;
    int stamps = 0;
    Shape& onBrushTranslate(Shape& stamp, Vec2 onScreen) override {
        // Counted in the hook that a stamp passes through on its way to the screen; the base still
        // does the placing.
        ++stamps;
        return Base::onBrushTranslate(stamp, onScreen);
    }
};

class CanvasTest : public ui::UiTest {
protected:
    PaintLayer& newLayer(Vec2 at = {500, 500}, Size size = {200, 200}) {
        PaintLayer& layer = stage().add<PaintLayer>(size);
        layer.setPosition(at);
        return layer;
    }

    static bool feed(PaintLayer& layer, TouchPhase phase, Vec2 at, TouchId finger = 1) {
        // Sent straight to the layer without the simulator, so the finger need not be over it or
        // even down. The result tells whether the touch was taken.
        return sendTouch(layer, {.phase = phase, .id = finger, .position = at, .start = at});
    }

    /// The alpha of the layer's picture at a point of its own space.
    static int alphaAt(PaintLayer& layer, Vec2 local) {
        const Bitmap pixels = layer.texture().pixels();
        // The texture may have more pixels than the layer has units. Local points count from the
        // layer's centre, so half the size is added first: (0, 80) in a layer of 200 is read at
        // 180 units from the top, times this factor.
        const double perUnit = pixels.width / layer.width();
        const auto x = static_cast<int>((local.x + layer.width() / 2) * perUnit);
        const auto y = static_cast<int>((local.y + layer.height() / 2) * perUnit);
        return pixels.at(x, y).a;
    }

    /// A looping play of a sound that the table holds, standing in for the crayon.
    static SoundHandle loopingPlay() { return ui::soundLoader().play("touch", {.loops = kLoopForever}); }
};

TEST_F(CanvasTest, CurvesTakeStampsByLengthForSmallBrushesAndByDiameterForLargeOnes) {
    struct Case {
        double length, diameter;
        int steps;
    };
    // The small brushes fit ceil(0.4 × length) + 1: a length of 100 gives 41, and 2 gives
    // ceil(0.8) + 1 = 2. A length of 0 gives 10, not 1.
    for (const Case& c : {Case{100, 9.6, 41}, {100, 57.6, 10}, {0, 9.6, 10}, {2, 7.2, 2}}) {
        EXPECT_EQ(curveSteps(c.length, c.diameter), c.steps) << c.length << " " << c.diameter;
    }
}

TEST_F(CanvasTest, ATapStampsOnceAndSmallMovesWaitUntilTheyAddUp) {
    Counting<CanvasManager> manager;
    PaintLayer& layer = newLayer();
    manager.addCanvas(layer);
    manager.createTouchEvent();

    EXPECT_TRUE(feed(layer, TouchPhase::Began, {500, 500}));
    EXPECT_EQ(manager.stamps, 1);
    // Though 5.66 away from the tap, this is 4 along either axis and adds no stamp: the axes are
    // judged apart, not the distance.
    feed(layer, TouchPhase::Moved, {504, 504});
    EXPECT_EQ(manager.stamps, 1);
    // 4.1 along x alone is enough: the curve to the midpoint, 2.05 long, takes ceil(0.82) + 1 stamps.
    feed(layer, TouchPhase::Moved, {504.1, 500});
    EXPECT_EQ(manager.stamps, 3);
    // The curve stops at the midpoint, (500 + 504.1) / 2, and the next one would start from there.
    EXPECT_EQ(layer.lastP, (Vec2{502.05, 500}));
    feed(layer, TouchPhase::Ended, {504.1, 500});
    EXPECT_FALSE(layer.lastP);
    EXPECT_FALSE(layer.currP);
    EXPECT_TRUE(manager.haveBeenDrawed());
}

TEST_F(CanvasTest, ALargeBrushStampsElevenTimesAlongACurveOfTenSteps) {
    Counting<CanvasManager> manager;
    PaintLayer& layer = newLayer();
    manager.addCanvas(layer);
    manager.setBrushSize(1.2);
    // Set by hand, as no touch has begun this stroke; the curve starts from here.
    layer.lastP = Vec2{500, 500};
    // The size 1.2 is a diameter of 57.6, for which a length of 100 gives 10 steps.
    layer.maxSteps = curveSteps(100, manager.getBrushSize());
    manager.quadraticBezier(layer, {550, 500}, {600, 500});
    // One stamp more than there are steps, whereas the small brush in the tap test places two
    // stamps for two steps.
    EXPECT_EQ(manager.stamps, 11);
}

TEST_F(CanvasTest, StampsLandInTheLayersOwnSpaceAndThePaintStaysInItsPicture) {
    CanvasManager manager;
    PaintLayer& layer = newLayer();
    layer.setRotation(90);
    layer.setScale(2);
    manager.addCanvas(layer);
    // The point is 10 right of the layer's centre. Undoing the scale of 2 gives (5, 0), and
    // undoing the quarter turn gives (0, -5).
    EXPECT_EQ(manager.onDrawEvent(layer, {510, 500}).position(), (Vec2{0, -5}));

    manager.setBrushSize(0.5);
    // Half of the diameter 0.5 × 48 = 24.
    EXPECT_EQ(manager.brushRadius, 12);
    manager.setBrushType(kBrushEraser);
    Shape& eraser = manager.onDrawEvent(layer, {500, 500});
    // The eraser's 38.4 is 1.6 times the brush's diameter of 24.
    EXPECT_DOUBLE_EQ(eraser.width(), 2 * 19.2);
    EXPECT_EQ(eraser.fillColor, kWhite);
    EXPECT_EQ(eraser.blendMode, manager.eraseMode);
}

TEST_F(CanvasTest, PaintCoversWhereTheFingerWentAndTheEraserTakesItAway) {
    CanvasManager manager;
    PaintLayer& layer = newLayer();
    manager.addCanvas(layer);
    manager.createTouchEvent();
    manager.setBrushSize(1);
    manager.setBrushColor({1, 0, 0, 1});
    sim::drag({430, 500}, {570, 500});
    EXPECT_GT(alphaAt(layer, {0, 0}), 200);
    // The stroke runs along local y 0 with a radius of 24, so this point lies 56 units beyond its
    // edge.
    EXPECT_EQ(alphaAt(layer, {0, 80}), 0);

    manager.setBrushType(kBrushEraser);
    // The same path again; the limit below leaves room for a faint remainder.
    sim::drag({430, 500}, {570, 500});
    EXPECT_LT(alphaAt(layer, {0, 0}), 10);
}

TEST_F(CanvasTest, BrushSizeSetsTheSoftEdge) {
    CanvasManager manager;
    manager.setBrushSize(0.4);
    // The step in softness lies just above 0.4, which itself still belongs to the softer side.
    EXPECT_EQ(manager.brushSoftness, 0.1);
    manager.setBrushSize(0.41);
    EXPECT_EQ(manager.brushSoftness, 0.05);
    EXPECT_DOUBLE_EQ(manager.getBrushSize(), 0.41 * 48);
}

TEST_F(CanvasTest, TheStrokeSoundIsOneAtATimeAndStopsWithTheStroke) {
    std::vector<SoundHandle> plays;
    // The vector keeps a handle to each play, so that the test can still watch the earlier one
    // after the manager has moved on.
    CanvasManager manager([&]() -> std::optional<SoundHandle> { return plays.emplace_back(loopingPlay()); });
    PaintLayer& layer = newLayer();
    manager.addCanvas(layer);
    manager.createTouchEvent();
    sim::down({450, 500});
    const TouchId finger = touches().fingersDown().at(0);
    sim::moveTo({470, 500});
    sim::moveTo({490, 500});
    // A press and two moves give two plays, and starting the second stops the first.
    ASSERT_EQ(plays.size(), 2U);
    EXPECT_FALSE(plays[0].isPlaying());
    EXPECT_TRUE(plays[1].isPlaying());
    // The stroke holds its finger, so that it goes on painting its layer wherever the finger goes.
    EXPECT_EQ(touches().focusOf(finger), &layer);
    sim::up({490, 500});
    EXPECT_FALSE(plays[1].isPlaying());
}

TEST_F(CanvasTest, ClearingInMidStrokeLeavesNoListenerSoundOrFocus) {
    std::optional<SoundHandle> play;
    auto manager = createACanvasManager([&]() -> std::optional<SoundHandle> { return play = loopingPlay(); });
    PaintLayer& layer = newLayer();
    manager->addCanvas(layer);
    manager->createTouchEvent();
    // A second call must not add a second listener, or a touch would paint twice.
    manager->createTouchEvent();
    EXPECT_EQ(layer.touch.count(), 1);
    sim::down({450, 500});
    sim::moveTo({480, 500});
    ASSERT_TRUE(play && play->isPlaying());
    sim::moveTo({490, 500});
    // Read while the finger is down, since the list is empty after the lift and at(0) would throw.
    const TouchId finger = touches().fingersDown().at(0);
    ASSERT_EQ(touches().focusOf(finger), &layer);

    manager->clear();
    EXPECT_EQ(layer.touch.count(), 0);
    EXPECT_FALSE(play->isPlaying());
    EXPECT_TRUE(manager->canvasList.empty());
    // The finger is still down here: clearing itself lets it go, without waiting for the lift.
    EXPECT_EQ(touches().focusOf(finger), nullptr);
    sim::up({490, 500});

    manager->addCanvas(layer);
    manager->createTouchEvent();
    // Destroying the manager has to detach it from its layers just as clear does, or the layer
    // would keep a listener for a manager that is gone.
    manager.reset();
    EXPECT_EQ(layer.touch.count(), 0);
    EXPECT_FALSE(layer.manager);
}

TEST_F(CanvasTest, ARemovedLayerTakesNoMorePaintAndOneNeverAddedChangesNothing) {
    Counting<CanvasManager> manager;
    PaintLayer& kept = newLayer();
    PaintLayer& removed = newLayer({900, 500});
    manager.addCanvas(kept);
    manager.addCanvas(removed);
    manager.createTouchEvent();
    manager.removeCanvas(newLayer({500, 900}));
    EXPECT_THAT(manager.canvasList, ElementsAre(Handle<PaintLayer>(kept), Handle<PaintLayer>(removed)));

    // Removed in mid-stroke, the layer lets its finger go and takes nothing more from it.
    sim::down({850, 500});
    sim::moveTo({870, 500});
    // Taken in mid-stroke, as the mark that later moves must not raise.
    const int stamps = manager.stamps;
    const TouchId finger = touches().fingersDown().at(0);
    ASSERT_EQ(touches().focusOf(finger), &removed);
    manager.removeCanvas(removed);
    EXPECT_THAT(manager.canvasList, ElementsAre(Handle<PaintLayer>(kept)));
    EXPECT_EQ(manager.layerIn(stage()), &kept);
    EXPECT_FALSE(removed.manager);
    EXPECT_EQ(touches().focusOf(finger), nullptr);
    sim::moveTo({900, 500});
    sim::up({900, 500});
    EXPECT_EQ(manager.stamps, stamps);

    // Nor does a stroke after the manager is cleared.
    manager.clear();
    sim::drag({830, 450}, {970, 450});
    EXPECT_EQ(manager.stamps, stamps);
    // The drag at y 450 passes this point, which is 50 above the layer's centre, and the earlier
    // stroke at y 500 ended at x 870, short of it.
    EXPECT_EQ(alphaAt(removed, {0, -50}), 0);
}

TEST_F(CanvasTest, AFedStrokeTakesNoFocusRecordsItsLastStampAndGoesOnAfterAPauseWithItsSoundStopped) {
    std::optional<SoundHandle> play;
    Counting<MyCanvasManager> manager([&]() -> std::optional<SoundHandle> { return play = loopingPlay(); });
    PaintLayer& layer = newLayer({500, 500});
    layer.setScale(2);
    manager.addCanvas(layer);
    manager.addTouchListener();
    EXPECT_FALSE(manager.recordPos);
    // What feeds the stroke holds the finger, as the scissor does.
    Rect& holder = display::newRect(stage(), {1200, 1200}, {100, 100});
    holder.touch.listen(holder, [&](const TouchEvent& event) {
        // The holder takes the focus by itself, so a manager that claimed the finger would be
        // noticed below.
        if (event.phase == TouchPhase::Began) touches().setFocus(holder, event.id);
        return true;
    });
    sim::down({1200, 1200});
    const TouchId finger = touches().fingersDown().at(0);
    ASSERT_EQ(touches().focusOf(finger), &holder);

    // Fed without a beginning, the first move just starts the stroke: it is taken but places no
    // stamp.
    EXPECT_TRUE(feed(layer, TouchPhase::Moved, {500, 500}, finger));
    EXPECT_EQ(manager.stamps, 0);
    feed(layer, TouchPhase::Moved, {540, 500}, finger);
    EXPECT_GT(manager.stamps, 0);
    ASSERT_TRUE(manager.recordPos);
    // The curve from (500, 500) to the midpoint (520, 500) bends about its start, so its nine stamps lie at
    // 20 t²; the last one at t = 8/9. The layer's scale of 2 is undone on the way to the screen.
    EXPECT_NEAR(manager.recordPos->x, 500 + 20.0 * 64 / 81, 1e-9);
    EXPECT_NEAR(manager.recordPos->y, 500, 1e-9);
    // Unlike the stroke of a plain CanvasManager, which takes the finger for its layer.
    EXPECT_EQ(touches().focusOf(finger), &holder);

    ASSERT_TRUE(play && play->isPlaying());
    // Just past the quiet time, with no move in between to keep the sound going.
    sim::waitMs(MyCanvasManager::kQuietMs + 20);
    EXPECT_FALSE(play->isPlaying()) << "a pause stops the crayon";
    // The stroke is kept: the next move joins on from the midpoint where the curve stopped, with no gap.
    ASSERT_EQ(layer.lastP, Vec2(520, 500));
    const int before = manager.stamps;
    feed(layer, TouchPhase::Moved, {640, 500}, finger);
    EXPECT_GT(manager.stamps, before);
    ASSERT_TRUE(manager.recordPos);
    // The new curve runs from 520 to the midpoint of 540 and 640, which is 590. Its last stamp
    // falls short of that end, as in the first curve.
    EXPECT_GT(manager.recordPos->x, 520);
    EXPECT_LT(manager.recordPos->x, 590);
    EXPECT_TRUE(play->isPlaying()) << "and the crayon sounds again";

    manager.removeTouchListener();
    // Without its listener the layer refuses the touch, and the finger stays with its holder.
    EXPECT_FALSE(feed(layer, TouchPhase::Moved, {560, 500}, finger));
    EXPECT_EQ(touches().focusOf(finger), &holder);
    sim::up({1200, 1200});
}

}  // namespace
}  // namespace tolvo::craft
