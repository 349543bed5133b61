/*
 * Follows screens, the loading overlay and popups through their whole lives on simulated time,
 * then checks the course table. A test enters a screen, hangs counting callbacks on it and moves
 * the clock past each step of a transition or fade. All these callbacks add to the one number,
 * calls, so a single sum shows both what ran and what stayed silent. The waits are chosen to fall
 * before, within or after a movement, so changing a duration in the interface means changing them
 * too.
 */
#include <algorithm>

#include "engine/display/display.h"
#include "tests/ui/support/ui_test.h"
#include "ui/screens/course.h"
#include "ui/screens/popup.h"

namespace tolvo::ui {
namespace {

constexpr Vec2 kSpot{500, 500};

class ScreensTest : public UiTest {
protected:
    // The listener counts every phase it gets, so a tap adds two: one as the finger goes down and
    // one as it comes up.
    void countTouchesOn(Group& parent) {
        Rect& rect = display::newRect(parent, kSpot, {200, 200});
        rect.touch.listen(rect, [this](const TouchEvent&) { return ++calls; });
    }

    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(ScreensTest, AScreenFallsSilentAsItBeginsToHideAndLeavesNothingBehind) {
    enter(scene_info::home());
    const EngineCounts before = engine().counts();
    MyScene& screen = enter(scene_info::level_select(2, "data/car"));
    EXPECT_EQ(screen.info.pageNo, 2);
    EXPECT_EQ(screen.info.dataPath, "data/car");
    countTouchesOn(screen.view());
    screen.timerMgr.setInterval(50, count);
    screen.transMgr.add(screen.view(), {.time = 50, .onComplete = count});
    screen.signals.registerHandler("ping", [this](const SignalData&) { ++calls; });

    gotoScene(scene_info::home(), transition::forward());
    // The screen must still exist after this wait, as the next lines use it, yet its 50 ms timer
    // and transition may not have fired. The second wait lets it go, so that the counts can match.
    sim::waitMs(200);
    screen.signals.emit("ping");
    sendTouch(screen.view().child(0), {});
    sim::waitMs(200);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(ScreensTest, AScreenThatCannotBeMadeLeadsHome) {
    struct Broken : MyScene {
        void onCreate() override { throwError("no such picture"); }
    };
    enter(scene_info::home());
    // Broken takes the gallery's name. Its onCreate throws while the frame runs, so the failure is
    // reported and home is entered, whereas a name that is not registered throws from gotoScene
    // itself.
    sceneRegistry().add<Broken>(scene_info::kGallery);
    gotoScene(scene_info::gallery());
    sim::runFrames(1);
    expectErrors(1);
    EXPECT_EQ(scenes().currentName(), scene_info::kHome);
    EXPECT_THROW(gotoScene({"nowhere"}), Error);
}

TEST_F(ScreensTest, BackLeadsToTheKindOfScreenThatWasRemembered) {
    EXPECT_EQ(getGameBackScene(), BackScene::Home);
    const std::vector<std::pair<SceneDescriptor, std::string_view>> cases{
        {scene_info::gallery(), scene_info::kGallery},
        {scene_info::level_select(1, {}), scene_info::kSelect},
        {scene_info::webview(), scene_info::kHome}};
    for (const auto& [from, expected] : cases) {
        enter(from);
        enter(scene_info::draw(1, "free"));
        // Previous means the screen before the current one, which is why the drawing screen is
        // entered on top first. The web view is not a kind that is remembered, so it gives home.
        setGameBackScene(WhichScene::Previous);
        EXPECT_EQ(gameBackSceneInfo(3).name, expected);
    }
}

TEST_F(ScreensTest, TheOverlayTakesTouchesAndCallsOnlyItsFirstCallerBack) {
    countTouchesOn(enter().view());
    loading().start(stage(), count);
    loading().start(stage(), [] { FAIL(); });
    sim::down(kSpot);
    EXPECT_EQ(TouchRecordMgr().getAllTouchCount(), 1);
    sim::up(kSpot);
    sim::waitMs(450);
    // The rectangle beneath would have counted the finger, so 0 also shows that the overlay kept
    // the touch. The callback itself comes between 450 and 500 ms.
    EXPECT_EQ(calls, 0);
    sim::waitMs(50);
    EXPECT_EQ(calls, 1);

    loading().destroy(count);
    sim::waitMs(200);
    // This call falls within the fade begun by the first one, and the third finds no overlay. Each
    // still calls back, which takes calls from 1 to 4.
    loading().destroy(count);
    sim::waitMs(200);
    EXPECT_FALSE(loading().isUp());
    loading().destroy(count);
    EXPECT_EQ(calls, 4);
}

// What waits for the fade may start the next level, so a start then must not drop it.
TEST_F(ScreensTest, StartingDuringTheFadeChangesNothingAndTheFadeFinishes) {
    loading().start(stage(), {});
    loading().destroy(count);
    sim::waitMs(300);
    loading().start(stage(), [] { FAIL(); });
    sim::waitMs(500);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loading().isUp());
}

TEST_F(ScreensTest, AnOwnerThatEndsWhileTheOverlayWaitsLeavesItToFadeOut) {
    Group& owner = stage().add<Group>();
    loading().start(owner.lifetime(), [] { FAIL(); });
    sim::waitMs(200);
    // The callback dies with its owner, but the overlay does not vanish with it: it is still up at
    // 500 ms and gone by 1000.
    owner.removeSelf();
    sim::waitMs(300);
    EXPECT_TRUE(loading().isUp());
    sim::waitMs(500);
    EXPECT_FALSE(loading().isUp());
}

TEST_F(ScreensTest, APopupIsDeafWhileItMovesAndClosesIntoWhereItCameFrom) {
    struct Notice : Popup {
        // Members are built in the order of their declaration before this body runs, so the panel
        // exists when extend gets it.
        explicit Notice(TransitionManager& transMgr) : Popup(transMgr) { extend(panel); }
        Rect& dim = display::newRect(*this, screen().center(), screen().size());
        Group& panel = display::newGroup(*this);
    };
    MyScene& scene = enter();
    Notice& notice = scene.view().add<Notice>(scene.transMgr);
    countTouchesOn(notice.panel);

    notice.popup({.from = Vec2{30, 40}, .scale = 0.9});
    sim::waitMs(100);
    sim::tap(kSpot);
    EXPECT_EQ(calls, 0);
    sim::waitMs(150);
    sim::tap(kSpot);
    EXPECT_EQ(calls, 2);

    notice.onClose(count);
    sim::tap(kSpot);
    sim::waitMs(250);
    // Two from the tap on the settled popup and one from onClose; the tap made while it was
    // closing adds nothing.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(notice.panel.position(), (Vec2{30, 40}));
    EXPECT_EQ(notice.panel.alpha() + notice.dim.alpha(), 0);
}

TEST(CourseTable, IsInTheOrderOfCourseSelect) {
    EXPECT_EQ(course::ALL_COURSES().front().key, course::FREE);
    EXPECT_GE(course::courseInfo().size(), 56U);
    // The empty braces keep the default less-than, and the projection compares the entries by id.
    EXPECT_TRUE(std::ranges::is_sorted(course::ALL_COURSES(), {}, &CourseEntry::id));
    EXPECT_EQ(course::find("14"), nullptr);
    EXPECT_TRUE(course::find("51")->hint);
}

}  // namespace
}  // namespace tolvo::ui
