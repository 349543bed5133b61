/*
 * Drives a scrolling list from which items can be pulled out, using simulated fingers and time. A
 * gesture first has to go far enough; its direction then settles whether the list scrolls or an
 * item comes out, and the following moves carry that out. The list is centred at 1000, spans 500
 * to 1500 and holds items 200 long, so kCenter lies on item 2 and x = 800 on item 1. Tests read
 * the offset of the moving group and the objects pulled out. Padding, coasting, springing back,
 * locked items, several fingers and broken gestures are each checked against exact positions.
 */
#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_record.h"
#include "tests/ui/support/ui_test.h"
#include "ui/views/scroll_view.h"

namespace tolvo::ui {
namespace {

constexpr Vec2 kCenter{1000, 1000};
constexpr double kItemSide = 200;
constexpr double kSettledMs = 250;

class DragListTest : public UiTest {
protected:
    /// A list 1000 long of items 200 long, which pulls out dots that follow their finger.
    void make(Axis axis = Axis::Horizontal, int count = 50, Padding padding = {}) {
        // A test may call make several times, so the old list goes first and the handles of
        // earlier objects are forgotten.
        removeObject(list);
        pulled.clear();
        const Size size = axis == Axis::Horizontal ? Size{1000, 300} : Size{300, 1000};
        list = stage().add<DragableScrollView>(size, axis, padding, count);
        list->setPosition(kCenter);
        list->attachCardRender([](int, Group& parent) -> auto& {
            return display::newRect(parent, {}, {kItemSide, kItemSide});
        });
        list->attachNewCardRender(
            [this](DisplayObject&) { return pulled.emplace_back(display::newCircle(stage(), {}, 50)).get(); });
        list->render();
    }

    // Where the moving group stands along the list's axis: 0 at the start without padding,
    // negative once scrolled towards later items.
    double offset() const { return along(list->direction, list->handleGroup().position()); }

    /// Puts a finger down in the middle, and has the list decide to scroll.
    static Vec2 startScrolling() {
        sim::down(kCenter);
        // 81 is just beyond the 80 a horizontal list needs to decide. That move itself does not
        // scroll, so the offset is still 0 on return.
        const Vec2 at = kCenter - Vec2{81, 0};
        sim::moveTo(at);
        return at;
    }

    Handle<DragableScrollView> list;
    std::vector<Handle<DisplayObject>> pulled;
};

TEST_F(DragListTest, DistanceAndDirectionDecideBetweenScrollingAndPullingOut) {
    enum Outcome { Nothing, Scrolls, PullsOut };
    // Angles count from the right, with -90 straight up. A horizontal list decides beyond 80 units
    // and pulls out between -30 and -150, both included; anything else scrolls. With scrolling
    // off, it pulls out beyond 25 whatever the table's direction. A vertical list also decides
    // beyond 25, and -75 still pulls out where -76 scrolls.
    const struct {
        Axis axis;
        bool isScrollable;
        double distance, degrees;
        Outcome outcome;
    } cases[] = {
        {Axis::Horizontal, true, 80, -90, Nothing},  {Axis::Horizontal, true, 81, -90, PullsOut},
        {Axis::Horizontal, true, 81, -30, PullsOut}, {Axis::Horizontal, true, 81, -150, PullsOut},
        {Axis::Horizontal, true, 81, -151, Scrolls}, {Axis::Horizontal, true, 81, 120, Scrolls},
        {Axis::Horizontal, false, 25, 180, Nothing}, {Axis::Horizontal, false, 26, 180, PullsOut},
        {Axis::Vertical, true, 26, -75, PullsOut},   {Axis::Vertical, true, 26, -76, Scrolls},
    };
    for (const auto& [axis, isScrollable, distance, degrees, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} units at {} degrees", distance, degrees));
        make(axis);
        list->setListScrollable(isScrollable);
        sim::down(kCenter);
        sim::moveTo(kCenter + rotated({distance, 0}, degrees));
        EXPECT_EQ(offset(), 0);
        // The decision alone changes nothing visible, so a further move has to show it. Where
        // nothing is expected, the finger goes back by one unit to stay within the limit.
        sim::moveTo(kCenter + rotated({outcome == Nothing ? distance - 1 : distance + 20, 0}, degrees));
        EXPECT_EQ(offset() != 0, outcome == Scrolls);
        EXPECT_EQ(pulled.size(), outcome == PullsOut ? 1U : 0U);
        sim::cancel();
    }
}

TEST_F(DragListTest, AVerticalListCatchesUpWithTheMoveBeforeItsDecisionAndAHorizontalOneDropsIt) {
    for (const auto& [axis, expected] : {std::pair{Axis::Horizontal, -10}, {Axis::Vertical, -110}}) {
        make(axis);
        sim::down(kCenter);
        sim::moveTo(kCenter - stepAlong(axis, 100));
        sim::moveTo(kCenter - stepAlong(axis, 110));
        // Both lists decide at 100. The horizontal one then counts only the last 10, the vertical
        // one all 110.
        EXPECT_EQ(offset(), expected);
        sim::cancel();
    }
}

TEST_F(DragListTest, ItCoastsOnAtALimitedSpeedUntilAFingerStopsIt) {
    // A last move of 5 coasts at 10, one of 100 at 80 and one of 300 at 180, so slow and fast
    // releases are both held within limits.
    for (const auto& [lastMove, speed] : {std::pair{5.0, 10.0}, {100, 80}, {300, 180}}) {
        make();
        const Vec2 end = startScrolling() - Vec2{lastMove, 0};
        sim::moveTo(end);
        sim::up(end);
        // 34 ticks of 10 ms, though a frame is longer than a tick.
        sim::waitMs(320);
        EXPECT_GT(offset(), -lastMove - 17.17 * speed + 1e-3);
        sim::waitMs(40);
        // 17.17 is the sum of the 34 terms 1, 0.97, 0.94 down to 0.01. After a last move of 100
        // the list therefore rests at -100 - 17.17 * 80 = -1473.6.
        EXPECT_NEAR(offset(), -lastMove - 17.17 * speed, 1e-6);
    }
    sim::drag(kCenter, kCenter - Vec2{400, 0});
    sim::down(kCenter);
    // Read after the finger lands on the coasting list, so an unchanged offset later means that
    // the touch stopped it.
    const double caught = offset();
    sim::waitMs(300);
    EXPECT_EQ(offset(), caught);
}

TEST_F(DragListTest, BeyondAnEndItResistsAndSpringsBackToItsPadding) {
    make(Axis::Horizontal, 6, {.leading = 30, .trailing = 70});
    EXPECT_EQ(list->getItem(0)->contentBounds().xMin, 530);
    const Vec2 end = startScrolling() + Vec2{100, 0};
    sim::moveTo(end);
    // Past the end only 40 of the 100 units count, on top of the leading padding of 30.
    EXPECT_EQ(offset(), 30 + 40);
    sim::up(end);
    sim::waitMs(kSettledMs);
    EXPECT_EQ(offset(), 30);

    sim::drag(kCenter, kCenter - Vec2{300, 0}, 6);
    sim::waitMs(1000);
    EXPECT_EQ(list->getItem(5)->contentBounds().xMax, 1500 - 70);

    // Closing gaps moves the trailing end, but never past the leading one.
    for (const auto& [trailing, rest] : {std::pair{-100, -100}, {-600, 30}, {-800, 30}}) {
        // The trailing rest is 1000 - 1200 - trailing for six items: -100 gives -100. For -600 the
        // sum would be 400, which lies past the leading rest of 30, so 30 holds.
        list->padding.trailing = trailing;
        list->scrollToProperPosition();
        sim::waitMs(kSettledMs);
        EXPECT_EQ(offset(), rest);
    }

    make(Axis::Horizontal, 3, {.leading = 30, .trailing = 70});
    sim::drag(kCenter, kCenter - Vec2{300, 0});
    sim::waitMs(kSettledMs);
    EXPECT_EQ(offset(), 30) << "a short list hides its first item";
}

TEST_F(DragListTest, TheNewObjectStartsOnItsItemAndItsHandlerGetsTheFinger) {
    make();
    std::vector<std::pair<TouchPhase, bool>> heard;
    list->onNewDragTouch([&](DisplayObject& object, const DragTouch& event) {
        // Hands the finger to the new object. It then counts as one touch there until the event
        // that ends it, when the count is already back to 0.
        touches().setFocus(object, event.id);
        heard.emplace_back(event.phase, event.fake);
        EXPECT_EQ(TouchRecordMgr().getTargetTouchCount(&object), event.isOver() ? 0 : 1);
        return true;
    });
    sim::drag({830, 1020}, {830, 720}, 3);
    // The centre of item 1, not the point touched at (830, 1020); it stays there because the
    // handler takes the touch and moves nothing.
    EXPECT_EQ(pulled.at(0)->position(), (Vec2{800, 1000}));
    using enum TouchPhase;
    // The finger came down on the list before the object existed, so the list makes up a Began for
    // it, marked as fake.
    EXPECT_EQ(heard, (decltype(heard){{Began, true}, {Moved, false}, {Ended, false}}));
}

TEST_F(DragListTest, WithoutAHandlerTheObjectFollowsItsFingerOnceOrForGood) {
    for (const bool onlyOnce : {true, false}) {
        make();
        list->setReleaseEvent(onlyOnce);
        sim::drag(kCenter, {1000, 400});
        sim::drag({1000, 400}, {1200, 400});
        // With release after one drag, the second drag no longer moves the object, so it stays at
        // 1000; otherwise it follows to 1200.
        EXPECT_EQ(pulled.at(0)->position(), (Vec2{onlyOnce ? 1000.0 : 1200.0, 400}));
        DragableScrollView::destroyDragObject(*pulled[0], kCenter);
        sim::waitMs(kSettledMs);
        EXPECT_FALSE(pulled[0]);
    }
}

TEST_F(DragListTest, HoweverAGestureBreaksOffTheNextOneWorks) {
    const Vec2 above = kCenter - Vec2{0, 100};
    const std::function<void()> endings[] = {
        [&] { sim::up(above); },
        [&] { sim::cancel(); },
        [&] {
            list->getItem(2)->removeSelf();
            sim::up({0, 0});
        },
        [&] {
            sim::down({1200, 1000}, 2), sim::up({1200, 1000}, 2), sim::up(above);
        },
    };
    for (const auto& breakOff : endings) {
        make();
        sim::down(kCenter);
        sim::moveTo(above);
        breakOff();
        // Moving up by 100 has already decided for pulling out, but the object is made only by the
        // next move, which none of these endings brings.
        EXPECT_TRUE(pulled.empty());
        sim::drag({800, 1000}, {800, 600});
        ASSERT_EQ(pulled.size(), 1U);
        EXPECT_EQ(pulled[0]->x(), 800);
    }
}

TEST_F(DragListTest, OfTwoFingersOnlyTheLaterScrolls) {
    make();
    const Vec2 first = startScrolling();
    sim::down({1400, 1000}, 2);
    sim::slide(first, first - Vec2{200, 0});
    sim::up(first);
    // Once a second finger is down, moving the first no longer scrolls, even though it had begun
    // to.
    EXPECT_EQ(offset(), 0);
    sim::slide({1400, 1000}, {1100, 1000}, 3, 2);
    // The finger goes 300 in three steps; the first 100 decide and are dropped, which leaves 200.
    EXPECT_EQ(offset(), -200);
}

TEST_F(DragListTest, NothingComesFromALockedItemARefusalOrAGap) {
    make();
    list->lockItem(2);
    sim::drag(kCenter, {1000, 600});
    EXPECT_TRUE(pulled.empty());
    list->unlockItem(2);
    sim::drag(kCenter, {1000, 600});
    EXPECT_EQ(pulled.size(), 1U);

    // Makes item 1 the last one touched before item 2 is taken out, so that a drag from the gap
    // could wrongly bring out item 1.
    sim::tap({800, 1000});
    list->removeOneObject(2);
    sim::drag(kCenter, {1000, 600});
    EXPECT_EQ(pulled.size(), 1U) << "the item tapped before came out of the gap";

    list->attachNewCardRender([](DisplayObject&) { return nullptr; });
    sim::down({800, 1000});
    sim::slide({800, 1000}, {800, 800});
    // The refusal uses up the gesture: the same finger moving sideways afterwards does not scroll
    // either.
    sim::slide({800, 1000}, {550, 1000});
    EXPECT_EQ(offset(), 0);
}

TEST_F(DragListTest, WhileItRollsInItIgnoresFingersAndRemovalEndsItsWork) {
    const int timersBefore = timers().activeCount();
    make(Axis::Horizontal, 10, {.leading = 30, .trailing = 70});
    int arrivals = 0;
    list->roll(500, 1000);
    list->roll(500, 1000, [&] { ++arrivals; });
    sim::drag(kCenter, {1300, 1000}, 4);
    sim::drag(kCenter, {1000, 600}, 4);
    // The roll begins at the trailing end, 1000 - 2000 - 70 = -1070, and neither drag has shifted
    // it. It ends at the leading padding of 30.
    EXPECT_EQ(offset(), -1070);
    EXPECT_TRUE(pulled.empty());
    sim::waitMs(1500);
    EXPECT_EQ(offset(), 30);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(list->isScrollable() && list->isDragable());

    sim::drag(kCenter, {700, 1000});
    // The release leaves the list coasting on a timer, which must end when the list is removed.
    EXPECT_GT(timers().activeCount(), timersBefore);
    list->removeSelf();
    EXPECT_EQ(timers().activeCount(), timersBefore);
}

TEST_F(DragListTest, AReadyMadeLayerStartsAtTheLeadingEdgeWhateverItsScale) {
    Group& layer = display::newGroup(stage());
    // At half scale these are 150 wide and 200 apart. Wherever the layer stood before, its first
    // item moves to the list's edge and covers 500 to 650.
    for (int index = 0; index < 20; ++index) display::newRect(layer, {5000.0 + 400 * index, 700}, {300, 300});
    layer.scale(0.5);
    list = ui_new::newScrollView(stage(), {.size = {1000, 300}, .dragDisabled = true}, layer);
    list->setPosition(kCenter);
    EXPECT_EQ(list->getItem(0)->contentBounds(), (Bounds{500, 925, 650, 1075}));

    // Items lie at 900 to 1050 and 1100 to 1250, so 1075 is in a gap. Scrolling works from there
    // too: 300 less the 100 that decide moves the edge from 500 to 300.
    sim::down({1075, 1000});
    sim::slide({1075, 1000}, {775, 1000}, 3);
    EXPECT_EQ(list->getItem(0)->contentBounds().xMin, 300) << "from between two items";
}

}  // namespace
}  // namespace tolvo::ui
