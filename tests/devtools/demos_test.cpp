/*
 * Drives three demo scenes with simulated touches and checks what remains: the held counts, the
 * place of a dropped card, the items left after deletes, and the rotation of a figure's arm. A
 * test opens its scene through a descriptor, touches it at a point or by a leaf's text, lets
 * simulated time pass, then reads the shown leaves or the scene object itself.
 */
#include <gmock/gmock.h>

#include "devtools/demos/scene_removeable_pager_slider.h"
#include "devtools/demos/scene_spine.h"
#include "devtools/menus/test_scene_info.h"
#include "tests/devtools/support/devtools_test.h"

namespace tolvo::devtools {
namespace {

using DemoTest = DevtoolsTest;

template <typename Screen>
Screen& shown() {
    // The cast to a reference throws when the current scene is of another type, so a failed
    // arrival ends the test here.
    return dynamic_cast<Screen&>(*scenes().current());
}

TEST_F(DemoTest, EachDemoLeftForTheMenuLeavesWhatTheMenuHeld) {
    const Vec2 centre{screen().CX, screen().CY};
    const std::vector<std::pair<ui::SceneDescriptor, std::function<void()>>> demos = {
        {test_scene_info::sceneDragableScrollView(1),
         [centre] {
             sim::drag(centre, centre - Vec2{0, 700});
         }},
        {test_scene_info::removeablePagerSlider(1),
         [] {
             sim::tapOn("delete mode");
             sim::tapOn("delete [2]");
         }},
        {test_scene_info::test_spine(1),
         [centre] {
             sim::tap(centre + Vec2{0, 500});
         }},
    };
    for (const auto& [demo, play] : demos) {
        open(test_scene_info::home());
        sim::waitMs(500);
        // Read 500 ms after the menu opens, just like the later count, so that both describe the
        // menu in the same state.
        const std::array<int, 4> before = holdings();
        open(demo);
        play();
        sim::waitMs(100);
        open(test_scene_info::home());
        sim::waitMs(500);
        EXPECT_EQ(holdings(), before) << demo.name;
    }
}

TEST_F(DemoTest, ACardDraggedUpOutOfTheListStaysWhereItIsDropped) {
    open(test_scene_info::sceneDragableScrollView(1));
    const Vec2 card = sim::findLeaf("card 3").value().center();
    const Vec2 drop = card - Vec2{200, 900};
    sim::drag(card, drop, 20);
    sim::waitMs(1000);
    const std::optional<sim::Leaf> dragged = sim::findLeaf("dragged card 3");
    ASSERT_TRUE(dragged);
    EXPECT_NEAR(dragged->center().x, drop.x, 2);
    EXPECT_NEAR(dragged->center().y, drop.y, 2);
    EXPECT_TRUE(sim::findLeaf("card 3")) << "the card stays in the list";
}

TEST_F(DemoTest, QuickDeletesRemoveTheirOwnItemsAndTheLastLeadsBackToTheMenusPage) {
    open(test_scene_info::removeablePagerSlider(2));
    sim::tapOn("delete mode");
    // Each delete comes while the cells of the one before are still on their way.
    for (const char* item : {"delete [3]", "delete [16]", "delete [1]"}) {
        sim::tapOn(item);
        sim::runFrames(2);
    }
    // Twice the slide time lets the cells of the last delete come to rest before the list is read.
    sim::waitMs(SceneRemoveablePagerSlider::kSlideMs * 2);
    std::vector<std::string> expected;
    for (int number = 1; number <= 50; ++number) {
        // With [3] gone, [16] stands fifteenth. A delete that still went by the old position would
        // take [17] instead, and the list would differ here.
        if (number != 1 && number != 3 && number != 16) expected.push_back(fmt::format("[{}]", number));
    }
    const auto& demo = shown<SceneRemoveablePagerSlider>();
    EXPECT_EQ(demo.items(), expected);
    EXPECT_TRUE(sim::findLeaf("[17]"));
    EXPECT_FALSE(sim::findLeaf("[16]"));

    // The scene's name is tested first: after the last delete another scene is current, and `demo`
    // must not be read through the old reference.
    while (scenes().currentName() == test_scene_info::kRemoveablePagerSlider && !demo.items().empty()) {
        sim::tapOn("delete " + demo.items().front());
        sim::waitMs(SceneRemoveablePagerSlider::kSlideMs * 2);
    }
    // The demo was opened with 2, so the menu has to come up on page 2 again.
    EXPECT_EQ(arriveAt(test_scene_info::kHome).pageNo, 2);
}

TEST_F(DemoTest, TheSampleFiguresArmPointsAtTheFingerAndReturnsAfterTheShot) {
    open(test_scene_info::test_spine(1));
    const auto& demo = shown<SceneSpine>();
    const auto armRotation = [&demo] { return demo.figure().findBone(SceneSpine::kArm)->pose.rotation; };
    const Vec2 centre{screen().CX, screen().CY};
    sim::down(centre + Vec2{600, 0});
    EXPECT_DOUBLE_EQ(armRotation(), demo.setupRotation());
    sim::moveTo(centre + Vec2{0, 600});
    // The finger went from straight right to straight down, as y grows downwards. Rotation counts
    // the other way, so this quarter turn takes 90 off.
    EXPECT_DOUBLE_EQ(armRotation(), demo.setupRotation() - 90);
    sim::up(centre + Vec2{0, 600});
    EXPECT_EQ(demo.figure().getCurrentAnimationName(1), "shoot");
    EXPECT_DOUBLE_EQ(armRotation(), demo.setupRotation() - 90) << "the arm holds still while it shoots";
    // `kReturnMs` alone would be too short, because the arm holds still during the shot before it
    // starts back.
    sim::waitMs(600 + SceneSpine::kReturnMs + 100);
    EXPECT_NEAR(armRotation(), demo.setupRotation(), 1e-9);
}

}  // namespace
}  // namespace tolvo::devtools
