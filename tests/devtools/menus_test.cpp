/*
 * Drives the developers' menus and lists as a finger would: a test opens a scene, taps a label or
 * a spot, and checks which scene arrives and what its descriptor carries. Course, member, level
 * and page travel in that descriptor from the list to the screen it opens. The tests share the
 * running app's state, so they set the test mode, the store address or the scene factories before
 * the step that reads them. The later tests judge the lists by captured pixels and by swiping
 * through their pages.
 */
#include <gmock/gmock.h>

#include "craft/cut/scene_cut.h"
#include "devtools/menus/developer_scene.h"
#include "devtools/menus/test_scene_info.h"
#include "devtools/selection/developer_courses.h"
#include "devtools/selection/scene_select.h"
#include "devtools/selection/scene_select_new.h"
#include "engine/device/device.h"
#include "engine/display/capture.h"
#include "foundation/config/app.h"
#include "foundation/helpers/display_tree.h"
#include "menus/popups/calculater.h"
#include "tests/devtools/support/devtools_test.h"
#include "tests/engine/support/pixels.h"
#include "ui/screens/loading.h"

namespace tolvo::devtools {
namespace {

using testing::HasSubstr;
using MenuTest = DevtoolsTest;

// Lands 20 units in from the left and bottom edges. One call is one press and release, which is
// the unit that the hidden corner counts.
void tapDeveloperCorner() {
    sim::tap({screen().L + 20, screen().B - 20});
}

/// Courses under the two keys whose level the developer picks; no course that ships has them.
constexpr std::string_view kTruck[] = {"truck"};
constexpr std::string_view kBee[] = {"bee"};
constexpr ui::CourseEntry kVehicles{.key = "vehicles", .name = "vehicles", .members = kTruck};
constexpr ui::CourseEntry kInsects{.key = "insects", .name = "insects", .members = kBee};

TEST_F(MenuTest, EveryTestMenuEntryIsShownAndOneOpensItsScreenFromTheMenusPage) {
    open(test_scene_info::home());
    // These are expectations rather than assertions, so one run reports every label that is
    // absent.
    for (const char* label :
         {"状态机", "test2", "形状", "spine", "画廊", "record_outline", "cut_draw", "test_camera", "test_spine_home"}) {
        EXPECT_TRUE(sim::findLeaf(label)) << label;
    }
    sim::tapOn("spine");
    EXPECT_EQ(arriveAt(test_scene_info::kSpine).pageNo, 1);
}

TEST_F(MenuTest, TheRecorderMenuLeadsThroughTheMemberListToTheRecorderAndTheCuttingHost) {
    // The first pair spells out its type, and the braced second one takes the same.
    for (const auto& [entry, screen] :
         {std::pair{"record_outline", test_scene_info::kTest5}, {"cut_draw", craft::SceneCut::kName}}) {
        open({std::string(kRecordHome)});
        // The tapped label becomes the end of a scene name, so "test3" asks for
        // "app.ui.test.scene_test3". No such scene is registered, so the menu has to stay current
        // and report that name.
        for (const char* missing : {"test3", "test4"}) {
            ConsoleLines console;
            sim::tapOn(missing);
            EXPECT_TRUE(staysOnScreen()) << missing;
            EXPECT_EQ(scenes().currentName(), kRecordHome);
            EXPECT_THAT(console.text(), HasSubstr(fmt::format("there is no screen \"app.ui.test.scene_{}\"", missing)));
        }
        // Both entries pass through the member list first, so the screen finally wanted has to be
        // carried along until a member is tapped.
        sim::tapOn(entry);
        EXPECT_EQ(arriveAt(ui::scene_info::kSelectNew).pageNo, 1);
        EXPECT_FALSE(sim::findLeaf("share")) << "the member list has no share button";
        sim::tapOn("course_penguin");
        const ui::SceneInfo& info = arriveAt(screen);
        EXPECT_EQ(info.courseName, "penguins");
        EXPECT_EQ(info.roleName, "course_penguin");
        EXPECT_EQ(info.levelID, 1);
    }
}

TEST_F(MenuTest, TheTenthReleaseOfTheHiddenCornerSwitchesDeveloperModeOnAndLaterOnesSayItAgain) {
    open({std::string(kRecordHome)});
    // Were the mode already on, the checks below would prove nothing about the taps.
    ASSERT_FALSE(APP().config.testMode);
    // Runs for releases 1 to 9, which leaves the tenth for after the check that the mode is still
    // off.
    for (int release = 1; release < 10; ++release) tapDeveloperCorner();
    EXPECT_FALSE(APP().config.testMode);
    ConsoleLines console;
    tapDeveloperCorner();
    tapDeveloperCorner();
    EXPECT_TRUE(APP().config.testMode);
    const std::string lines = console.text();
    const std::string said = "test mode is on ...... ";
    // The first and the last occurrence differ only if the words were written at least twice, once
    // for the tenth release and once for the eleventh. With one occurrence both positions are the
    // same, and with none both are npos, so either case fails.
    EXPECT_NE(lines.find(said), lines.rfind(said)) << lines;
}

TEST_F(MenuTest, TheShareButtonsGateOpensTheStorePageOfTheDeploymentOrSaysThereIsNone) {
    // Solves the sum that the gate asks: with 3 and 4 it would tap "key 7". The numbers are read
    // from the gate on each call, since a new gate may ask another sum. A failed assertion in here
    // leaves only the lambda, not the test.
    const auto answerTheGate = [] {
        sim::tapOn("share");
        const auto* gate = dynamic_cast<const menus::Calculater*>(findChild(stage(), "gate"));
        ASSERT_NE(gate, nullptr);
        sim::tapOn(fmt::format("key {}", gate->num1 + gate->num2));
        sim::waitMs(500);
    };
    open({std::string(kRecordHome)});
    ConsoleLines console;
    answerTheGate();
    EXPECT_THAT(console.text(), HasSubstr("names no store page"));
    EXPECT_THAT(device().openedURLs(), testing::IsEmpty());

    // Set while the same screen stays open, so the address has to be looked up when the gate is
    // answered, not when the screen is built. The list of opened pages then holds one entry, as
    // the first answer added none.
    APP().config.service.storeURL = "https://store.example/tolvo";
    answerTheGate();
    EXPECT_THAT(device().openedURLs(), testing::ElementsAre("https://store.example/tolvo"));
}

TEST_F(MenuTest, InDeveloperModeAVehicleOrAnInsectOpensAtTheLevelPickedWithoutTheOverlay) {
    // The two lists get the courses in opposite order, so a pick that went by position instead of
    // by the tile's own course would show up. The factories capture nothing and build a fresh
    // vector on each call.
    ui::sceneRegistry().add(ui::scene_info::kSelectNew, [] {
        return makeOwned<SceneSelectNew>(std::vector{kInsects, kVehicles});
    });
    ui::sceneRegistry().add(test_scene_info::kSelect, [] {
        return makeOwned<SceneSelect>(std::vector{kVehicles, kInsects});
    });
    // The tile is the label to tap; course and member are what must reach the cutting scene. A
    // tile of the course list names a course, so "course insects" has to arrive with the member
    // "bee".
    struct Case {
        ui::SceneDescriptor list;
        std::string tile;
        std::string course;
        std::string member;
    };
    for (const Case& c : {Case{ui::scene_info::select_new(1), "truck", "vehicles", "truck"},
                          Case{ui::scene_info::select_new(1), "bee", "insects", "bee"},
                          Case{test_scene_info::select(1), "course insects", "insects", "bee"}}) {
        // Set anew in each round, because the round before ended with the mode off.
        APP().config.testMode = true;
        open(c.list);
        // Closed, the level list leaves the list as it was.
        sim::tapOn(c.tile);
        // The taps on "close" and "7" need the level list, so the test stops here if it did not
        // come up.
        ASSERT_TRUE(sim::findLeaf("7")) << c.tile;
        sim::tapOn("close");
        EXPECT_TRUE(staysOnScreen()) << c.tile;
        EXPECT_EQ(scenes().currentName(), c.list.name);

        sim::tapOn(c.tile);
        sim::tapOn("7");
        // Two checks make up "at once": the overlay is down right after the pick, and two frames
        // later the cutting scene is already the current one.
        EXPECT_FALSE(ui::loading().isUp()) << c.tile;
        sim::runFrames(2);
        EXPECT_EQ(scenes().currentName(), craft::SceneCut::kName) << c.tile << ": at once";
        const ui::SceneInfo& info = arriveAt(craft::SceneCut::kName);
        EXPECT_EQ(info.levelID, 7) << c.tile;
        EXPECT_EQ(info.courseName, c.course);
        EXPECT_EQ(info.roleName, c.member);
        EXPECT_EQ(info.pageNo, 1);

        // Outside developer mode the same pick is level 1, behind the overlay.
        APP().config.testMode = false;
        // The cutting scene is current by now, so the list has to be opened again before its tile
        // can be tapped.
        open(c.list);
        sim::tapOn(c.tile);
        EXPECT_FALSE(sim::findLeaf("7")) << c.tile;
        EXPECT_TRUE(ui::loading().isUp()) << c.tile;
        EXPECT_EQ(arriveAt(craft::SceneCut::kName).levelID, 1) << c.tile;
    }
}

/// What the screen shows within `area`, pixel by pixel, each with where it lies in canvas units.
std::vector<std::pair<Vec2, Pixel>> shownIn(const Bounds& area) {
    // The capture is a display object of its own. Its pixels are copied into the bitmap first,
    // then it is removed, so that it cannot turn up in a later capture.
    Picture& shot = display::captureBounds(stage(), area);
    const Bitmap pixels = display::capturePixels(shot);
    shot.removeSelf();
    // One factor serves both axes, which takes the pixels to be square. An area 120 units wide
    // captured in 240 pixels gives 0.5, and the half added to x and y below puts the first pixel's
    // centre 0.25 units in from the edge.
    const double unitsPerPixel = area.width() / pixels.width;
    std::vector<std::pair<Vec2, Pixel>> shown;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            shown.emplace_back(Vec2{area.xMin, area.yMin} + Vec2{x + 0.5, y + 0.5} * unitsPerPixel, pixels.at(x, y));
        }
    }
    return shown;
}

TEST_F(MenuTest, TheListsPrintTheirPageCountInInkAndTheTextButtonIsEdgedInBlack) {
    constexpr Pixel kInkPixel{0x2f, 0x35, 0x47, 255};
    for (const auto& [list, count] :
         {std::pair{ui::scene_info::select_new(1), "1/1"}, std::pair{test_scene_info::select(1), "1/4"}}) {
        open(list);
        const std::optional<sim::Leaf> pages = sim::findLeaf(count);
        ASSERT_TRUE(pages) << count;
        // Beside the pale page, the insides of the glyphs show the ink itself.
        const std::vector<std::pair<Vec2, Pixel>> shown = shownIn(pages->bounds);
        const auto inked = std::ranges::count_if(
            shown, [&](const auto& spot) { return testing::Matches(looksLike(kInkPixel))(spot.second); });
        // More than one pixel in twenty has to be ink. Of 2000 pixels, 100 are not enough (100 *
        // 20 = 2000) and 101 are. Multiplying keeps the comparison in whole numbers.
        EXPECT_GT(inked * 20, std::ssize(shown)) << count << ": " << inked << " of " << shown.size() << " inked";
        saveScreenshot(list.name == ui::scene_info::kSelectNew ? "devtools-member-list" : "devtools-course-list");
    }

    // The developers' own button is edged black, and dark red while pressed: the pixels that lie wholly inside the
    // edge's line, of 2 units about the face's rim of 50, show it.
    Group& button = DeveloperScene::createTextButton(scenes().current()->view(), "go", {});
    button.setPosition(screen().center());
    const Vec2 centre = button.localToContent({50, 50});
    const auto edge = [&] {
        std::vector<Pixel> pixels;
        for (const auto& [at, pixel] : shownIn(Bounds::around(centre, {120, 120}))) {
            // The line covers distances 49 to 51 from the centre. Keeping only pixel centres
            // between 49.65 and 50.35 drops those at its borders, where the colour blends with the
            // face or the background.
            if (std::abs(distance(at, centre) - 50) < 0.35) pixels.push_back(pixel);
        }
        // Each() also matches an empty list, so without this count the colour checks could pass
        // with no pixel looked at.
        EXPECT_GT(pixels.size(), 100U);
        return pixels;
    };
    using testing::Each;
    EXPECT_THAT(edge(), Each(looksLike(kBlackPixel, 4)));
    // Both points lie well inside the rim, about 11 and 14 units from the centre, so the small
    // move must not end the press.
    sim::down(centre + Vec2{10, -5});
    sim::moveTo(centre + Vec2{14, -2});
    EXPECT_THAT(edge(), Each(looksLike(Pixel{102, 26, 51, 255}, 4)));
    sim::up(centre + Vec2{14, -2});
    EXPECT_THAT(edge(), Each(looksLike(kBlackPixel, 4)));
}

TEST_F(MenuTest, TheCourseListSwipesToItsLastPageWhereTheDevelopersCourseOpensTheCuttingHost) {
    open(test_scene_info::select(1));
    // Three turns from page 1 lead to page 4, the page that the descriptor must carry on to the
    // cutting scene.
    for (int page = 1; page < 4; ++page) turnPage();
    sim::tapOn("course penguins");
    const ui::SceneInfo& info = arriveAt(craft::SceneCut::kName);
    EXPECT_EQ(info.pageNo, 4);
    EXPECT_EQ(info.roleName, "course_penguin");
}

TEST_F(MenuTest, CourseSelectNeverListsTheDevelopersCourse) {
    visit(ui::scene_info::select());
    // Turns nine times, well beyond the four pages of the developers' list, where this course sits
    // on the last one.
    for (int page = 1; page < 10; ++page) turnPage();
    EXPECT_FALSE(sim::findLeaf("course penguins"));
    // The course is absent from the lookup itself, not just from the pages shown.
    EXPECT_EQ(ui::course::find("penguins"), nullptr);
}

}  // namespace
}  // namespace tolvo::devtools
