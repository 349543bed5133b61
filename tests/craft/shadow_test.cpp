/*
 * Builds a figure out of named parts, hands it to the shadow functions and inspects the display
 * tree they leave. The work goes on in steps on the fixture's timers, so a part is looked at for
 * its shadow only after simulated time has passed. A finished shadow is child 0 of its part,
 * behind the picture, which then moves up to child 1. The tests also cover turned, stretched and
 * mirrored figures, shadows written to disk, and work cancelled half way.
 */
#include "craft/paint/shadow.h"

#include <map>

#include <gmock/gmock.h>

#include "craft/craft_records.h"
#include "craft/cut_layout.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "foundation/graphics/image.h"
#include "tests/ui/support/ui_test.h"
#include "tools/simulator/driver.h"

namespace tolvo::craft {
namespace {

/// Four parts of the penguin, the ice floe among them, which its settings hide.
class ShadowTest : public ui::UiTest {
protected:
    // The order of the names sets the order of the figure's children, which later checks by index
    // rely on. Each part starts with its picture as its one child, so a count of 2 means that a
    // shadow has been added.
    ShadowTest() {
        figure_.name = "penguin";
        figure_.setPosition({500, 500});
        for (const char* name : {"ice", "beak", "belly", "wing-right"}) {
            Group& part = display::newGroup(figure_);
            part.name = name;
            Image().newImageRect(part, folder_ + name + ".png");
        }
        part("wing-right").setRotation(90);
    }

    // Searches only the direct children of the figure. A misspelt name throws, so the test fails
    // there rather than going on with a null part.
    Group& part(std::string_view name) const {
        for (DisplayObject* child : figure_.children()) {
            if (child->name == name) return *child->asGroup();
        }
        throw std::logic_error("no part");
    }

    // Declaration order matters from here on: the folder and the layout are built from these
    // paths, and the timers from their owner.
    const BasePathInfo paths_ = BasePathInfo::of("penguins/course_penguin");
    const std::string folder_ = paths_.imagePath;
    const CutLayout layout_{paths_.exportPath + "skeleton.json"};
    Owner screen_;
    TimerManager timers_{screen_};
    Group& parent_ = display::newGroup(stage());
    Group& figure_ = display::newGroup(stage());
};

// A quarter turn takes (x, y) to (-y, x), so the offset (10, -10) inside the turned wing shows as
// (10, 10) on screen, the same as the beak's. The hidden ice keeps its picture alone.
TEST_F(ShadowTest, EveryShownPartGetsAShadowBehindItFallingTheSameWay) {
    shadow::create(timers_, parent_, figure_, layout_.setting(), folder_);
    sim::waitMs(450);
    EXPECT_EQ(part("ice").numChildren(), 1);
    for (const char* name : {"beak", "belly", "wing-right"}) EXPECT_EQ(part(name).numChildren(), 2) << name;
    // Turned back by the part's own turn, the offset still falls right and down on screen.
    EXPECT_EQ(part("wing-right").child(0).position(), (Vec2{10, -10}));
    EXPECT_EQ(part("beak").child(0).position(), (Vec2{10, 10}));
    EXPECT_EQ(parent_.numChildren(), 0);
}

TEST_F(ShadowTest, OnAFigureScaledAndTurnedTheShadowsAreBlurredAtItsSizeOnScreen) {
    figure_.setScale(2);
    figure_.setRotation(90);
    // Measured before the call, while a part holds nothing but its picture; a shadow added later
    // could change the group's size.
    std::map<std::string, Size> sizes;
    for (const char* name : {"beak", "belly", "wing-right"}) sizes[name] = part(name).size();
    shadow::create2(timers_, parent_, figure_, layout_.setting(), folder_);
    // Each silhouette is twice its part's size as the part lies in the figure, in a container that margin larger.
    ASSERT_EQ(parent_.numChildren(), 3);
    // The boxes stand in the order of the figure's shown parts, hence the running index. With the
    // figure's scale of 2, a picture of 100 x 60 needs a silhouette of 200 x 120 in a box of 250 x
    // 170, which is 25 more on each side.
    for (int k = 0; const char* name : {"beak", "belly", "wing-right"}) {
        SCOPED_TRACE(name);
        const Group& box = *parent_.child(k++).asGroup();
        const Size size = sizes[name];
        // Parts here are turned by 0 or 90 degrees only, so swapping width and height is enough.
        const Size turned = part(name).rotation() == 0 ? size : Size{size.height, size.width};
        const Bounds drawn = box.contentBounds();
        EXPECT_NEAR(drawn.width(), 2 * turned.width + 50, 0.5);
        EXPECT_NEAR(drawn.height(), 2 * turned.height + 50, 0.5);
        const Bounds silhouette = box.child(0).contentBounds();
        EXPECT_NEAR(silhouette.width(), 2 * turned.width, 0.5);
        EXPECT_NEAR(silhouette.height(), 2 * turned.height, 0.5);
    }
    sim::waitMs(350);
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(part(name).numChildren(), 2);
        const DisplayObject& shadow = part(name).child(0);
        // Half size undoes the figure's scale of 2, since the shadow was already made at its size
        // on screen.
        EXPECT_DOUBLE_EQ(shadow.xScale(), 0.5);
        EXPECT_DOUBLE_EQ(shadow.yScale(), 0.5);
        EXPECT_DOUBLE_EQ(shadow.rotation(), -part(name).rotation());
        // On screen the shadow covers its part's picture and the margin, and shows dark at its middle.
        const Bounds onScreen = shadow.contentBounds();
        const Size turned = part(name).rotation() == 0 ? size : Size{size.height, size.width};
        // The figure's own quarter turn swaps the sides once more: the box of 250 x 170 shows as
        // 170 x 250.
        EXPECT_NEAR(onScreen.width(), 2 * turned.height + 50, 2);
        EXPECT_NEAR(onScreen.height(), 2 * turned.width + 50, 2);
        const Bitmap pixels = display::capturePixels(shadow);
        // Bounds alone would also fit an empty picture, so the middle pixel has to be visibly
        // opaque.
        EXPECT_GT(pixels.at(pixels.width / 2, pixels.height / 2).a, 60);
    }
}

TEST_F(ShadowTest, AFigureStretchedOrMirroredGetsShadowsOfItsOwnSizeEachWay) {
    struct Case {
        Vec2 scale;
        double turn;
    };
    // A negative scale mirrors the figure, and the last case joins mirroring, stretching and a
    // turn. At scale 2 x 1 an upright picture of 100 x 60 shows as 200 x 60, but one turned by 90
    // degrees as 120 x 100.
    for (const Case& c : {Case{{2, 1}, 0}, Case{{-1, 1}, 0}, Case{{1, -1.5}, 0}, Case{{-2, 1}, 90}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << " x " << c.scale.y << ", turned " << c.turn);
        Group& figure = display::newGroup(stage());
        figure.name = "penguin";
        figure.setPosition({900, 900});
        figure.setScale(c.scale);
        figure.setRotation(c.turn);
        for (const char* name : {"beak", "wing-right"}) {
            Group& part = display::newGroup(figure);
            part.name = name;
            Image().newImageRect(part, folder_ + name + ".png");
        }
        // A part turned across a figure stretched one way shows stretched the other way.
        figure.child(1).setRotation(90);
        // Without an offset the shadow lies centred on its picture, which the distance check below
        // depends on.
        shadow::create2(timers_, parent_, figure, layout_.setting(), folder_, {.offsetx = 0, .offsety = 0});
        sim::waitMs(350);
        for (DisplayObject* child : figure.children()) {
            SCOPED_TRACE(child->name);
            const Group& part = *child->asGroup();
            ASSERT_EQ(part.numChildren(), 2);
            // On screen the shadow covers its part's picture and the blur's margin of 25 on every side.
            const Bounds picture = part.child(1).contentBounds();
            const Bounds shadow = part.child(0).contentBounds();
            EXPECT_NEAR(shadow.width(), picture.width() + 50, 2);
            EXPECT_NEAR(shadow.height(), picture.height() + 50, 2);
            EXPECT_NEAR(distance(shadow.center(), picture.center()), 0, 1);
            const Bitmap pixels = display::capturePixels(part.child(0));
            EXPECT_GT(pixels.at(pixels.width / 2, pixels.height / 2).a, 60);
        }
        figure.removeSelf();
    }
}

TEST_F(ShadowTest, SavedShadowsGoToTheirFolderAndEachCallBackHearsHowItWent) {
    std::vector<std::pair<std::string, bool>> heard;
    shadow::saveToFile(timers_, parent_, figure_, layout_.setting(), folder_,
                       {.callBack = [&](const std::string& name, const Status& written) {
                           heard.emplace_back(name, static_cast<bool>(written));
                       }});
    sim::waitMs(250);
    // The order in which the files are finished is left open. The hidden ice is not reported.
    EXPECT_THAT(heard, testing::UnorderedElementsAre(std::pair{std::string("beak"), true},
                                                     std::pair{std::string("belly"), true},
                                                     std::pair{std::string("wing-right"), true}));
    EXPECT_TRUE(files().exists({"shadows/penguin/belly.png", BaseDir::Documents}));

    // Emptied so that the three results of the second run are not counted on top of the first
    // three.
    heard.clear();
    // Refuses disk access under the shadows folder only, so the part images can still be read
    // while the writing fails.
    files().setDiskGate([](DiskStep, const FilePath& path) { return !path.name.starts_with("shadows/"); });
    shadow::saveToFile(timers_, parent_, figure_, layout_.setting(), folder_,
                       {.callBack = [&](const std::string& name, const Status& written) {
                           heard.emplace_back(name, static_cast<bool>(written));
                       }});
    sim::waitMs(250);
    // Lifted before the ASSERT, which would leave the test at once on failure and keep the gate in
    // place.
    files().setDiskGate({});
    ASSERT_EQ(heard.size(), 3U);
    for (const auto& [name, written] : heard) EXPECT_FALSE(written) << name;
}

TEST_F(ShadowTest, TheStepsEndWithTheirOwner) {
    shadow::create(timers_, parent_, figure_, layout_.setting(), folder_);
    DisplayObject& lone = display::newRect(figure_, {0, 0}, {40, 40});
    shadow::makeShadowFromObject(timers_, lone);
    sim::waitMs(100);
    // Cancelled after 100 ms, before any shadow has reached the beak. The long wait that follows
    // gives a step that survived the time to show itself.
    timers_.cancelAll();
    sim::waitMs(500);
    EXPECT_EQ(part("beak").numChildren(), 1);
    EXPECT_EQ(timers().activeCount(), 0);
}

TEST_F(ShadowTest, AnObjectBecomesAShadowOfItselfAtTheBackOfItsParent) {
    Group& home = display::newGroup(stage());
    display::newRect(home, {0, 0}, {10, 10});
    // A handle, since the object is removed once its shadow takes its place; it then reads as
    // false, where a plain reference would dangle.
    const Handle<DisplayObject> lone = display::newRect(home, {30, 30}, {40, 40});
    shadow::makeShadowFromObject(timers_, *lone);
    sim::waitMs(450);
    EXPECT_EQ(home.numChildren(), 2);
    EXPECT_FALSE(lone);
    // The shadow is 30 larger each way than the 40 x 40 object and comes before the small
    // rectangle, which was child 0 until then. One object gone and one added keeps the count at 2.
    EXPECT_EQ(home.child(0).size(), (Size{70, 70}));
}

}  // namespace
}  // namespace tolvo::craft
