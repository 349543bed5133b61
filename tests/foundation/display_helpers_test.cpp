/*
 * Checks the display helpers by where things end up on screen and not by their inner values:
 * reparenting, zooming, dotted lines, pictures from the image list and a camera with layers. The
 * groups are scaled and turned on purpose, so that a helper which ignores a parent's transform is
 * caught. Pictures and sheets are small files planted by a fixture, and the camera is watched
 * frame by frame as its focus moves.
 */
#include <gmock/gmock.h>

#include "engine/texture/png.h"
#include "foundation/game/camera.h"
#include "foundation/geometry/poly.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/dotted_line.h"
#include "foundation/graphics/node.h"
#include "foundation/helpers/zoom.h"
#include "tests/engine/support/pixels.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

MATCHER_P(IsAt, expected, testing::PrintToString(expected)) {
    return distance(arg, expected) < 1e-6;
}

using DisplayHelpersTest = FoundationTest;

Group& placedGroup(Group& parent, Vec2 position, double scale, double rotation) {
    auto& group = parent.add<Group>();
    group.setPosition(position);
    group.setScale(scale);
    group.setRotation(rotation);
    return group;
}

TEST_F(DisplayHelpersTest, ReparentingAndRecentringMoveNothingOnScreen) {
    Rect& brick = display::newRect(placedGroup(stage(), {100, 50}, 2, 30), {10, 20}, {40, 20});
    // A corner is followed instead of the centre, because the centre would stay in place even if
    // the scale or rotation were lost.
    const Vec2 corner = brick.localToContent({20, 10});
    Group& other = placedGroup(placedGroup(stage(), {7, 9}, 3, -10), {-300, 5}, 0.5, 75);

    display::changeParent(brick, other);
    EXPECT_EQ(brick.parent(), &other);
    EXPECT_THAT(brick.localToContent({20, 10}), IsAt(corner));

    display::resetGroupCenter(other);
    EXPECT_THAT(brick.localToContent({20, 10}), IsAt(corner));
    // The brick is the group's single child, so the new centre of the group is the brick's own
    // position.
    EXPECT_THAT(other.localToContent(), IsAt(getWorldPos(brick)));
}

TEST_F(DisplayHelpersTest, StrippingListenersLeavesTheRemovalHooks) {
    struct Counted : Node {
        // Counting the children shows that the hook runs while they are still there. Together with
        // the 10 from the child's removing listener this makes 11.
        void onRemove() override { *removals += numChildren(); }
        int* removals = nullptr;
    };
    int removals = 0;
    auto& view = stage().add<Group>();
    auto& node = view.add<Counted>();
    node.removals = &removals;
    Rect& child = display::newRect(node, {}, {1, 1});
    child.touch.listen(child, TOUCH_BLOCKER);
    child.removing.listen(child, [&] { removals += 10; });

    display::removeAllEvent(view);
    EXPECT_TRUE(child.touch.empty());
    view.removeSelf();
    EXPECT_EQ(removals, 11);
}

TEST_F(DisplayHelpersTest, EachZoomModeSuitsTheBoxInItsOwnWay) {
    // The rect measures 200 by 100 after its own scale of 2, so a box of 400 by 400 allows 2
    // across and 4 down. LetterBox takes the smaller, ZoomEven the larger and ZoomStretch both.
    // The clamping modes never enlarge, and ClampToWidth and ClampToHeight look at one side alone.
    // The factor multiplies the scale that is already there.
    const std::tuple<ZoomMode, Size, Vec2> cases[] = {
        {ZoomMode::LetterBox, {400, 400}, {2, 2}},       {ZoomMode::ZoomEven, {400, 400}, {4, 4}},
        {ZoomMode::ZoomStretch, {400, 400}, {2, 4}},     {ZoomMode::Clamp, {400, 400}, {1, 1}},
        {ZoomMode::Clamp, {400, 50}, {0.5, 0.5}},        {ZoomMode::ClampToWidth, {400, 50}, {1, 1}},
        {ZoomMode::ClampToHeight, {10, 50}, {0.5, 0.5}},
    };
    for (const auto& [mode, box, factor] : cases) {
        Rect& rect = display::newRect(stage(), {}, {100, 50});
        rect.setScale(2);
        zoomObject(rect, box, mode);
        EXPECT_EQ(rect.scales(), factor * 2) << static_cast<int>(mode);
    }
    // An empty group has no size to divide by, so nothing is changed.
    EXPECT_FALSE(getObjectScaleValue(stage().add<Group>(), {10, 10}).changed);
}

TEST_F(DisplayHelpersTest, ADottedLineIsCutDownWithoutMovingItsDashes) {
    // A dash and its gap take 18 units, so dashes begin at 0, 18, 36, 54, 72 and 90. The line
    // itself sits at its middle, yet a dash reports where it begins.
    const auto& plain = stage().add<DottedLine>(DottedLineOptions{.to = {100, 0}, .dash = 10, .gap = 8});
    EXPECT_EQ(plain.numChildren(), 6);
    EXPECT_THAT(plain.position(), IsAt(Vec2{50, 0}));
    EXPECT_THAT(plain.child(5).localToContent(), IsAt(Vec2{90, 0}));

    auto& line =
        stage().add<VariableDottedLine>(DottedLineOptions{.from = {500, 0}, .to = {500, 100}, .dash = 10, .gap = 8});
    const auto showsAt = [](double y) {
        // The strip is 20 units wide around the line, which puts the line at x = 10. The capture
        // is removed again so that the next one does not see it.
        Picture& shown = display::captureBounds(stage(), {490, 0, 510, 100});
        const bool isInked = pixelAt(display::capturePixels(shown), shown.size(), {10, y}).r > 0;
        shown.removeSelf();
        return isInked;
    };
    EXPECT_TRUE(showsAt(5));
    line.shrink(0.5);
    EXPECT_FALSE(showsAt(5));
    EXPECT_TRUE(showsAt(95));
    // The dashes still count from the old start, so 82 to 90 is a gap. Had they been laid out anew
    // from 50, one would begin at 86.
    EXPECT_FALSE(showsAt(86));
}

// The caches folder serves as the resource folder, so that planted files are found as if they were
// shipped. The cases are a picture on file but not listed, one listed but not on file, and one
// listed at a size other than its 8 by 4 pixels.
struct ImageServiceTest : FoundationTest {
    ImageServiceTest()
        : FoundationTest([](EngineOptions& options) { options.folders.resources = options.folders.caches; }) {
        for (const char* name : {"listed", "unlisted", "sheet"}) {
            home.plant(fmt::format("caches/assets/{}.png", name), encodePng(Bitmap(8, 4, {255, 0, 0, 255})));
        }
        home.plant("caches/assets/image_info.json", R"({"assets/listed.png": [200, 100], "assets/gone.png": [1, 1]})");
        home.plant("caches/assets/sheet.json", R"({"frameIndex": {"a": 1, "b": 2}, "sheet": {
            "sheetContentWidth": 80, "sheetContentHeight": 40,
            "frames": [{"x": 0, "y": 0, "width": 20, "height": 40}, {"x": 20, "y": 0, "width": 60, "height": 10}]}})");
    }
};

TEST_F(ImageServiceTest, OnlyListedPicturesAreShownAndAtTheirListedSize) {
    ListedImage& picture = Image().newImageRect(stage(), "assets/listed.png");
    picture.setWidth(5);
    // A copy takes the listed size and not the width of 5 that was set on its source.
    EXPECT_EQ(picture.clone(stage()).clone(stage()).size(), (Size{200, 100}));

    EXPECT_FALSE(Image().getImageInfo("assets/unlisted.png"));
    EXPECT_THAT([] { Image().newImageRect(stage(), "assets/unlisted.png"); },
                testing::ThrowsMessage<Error>("cannot find [assets/unlisted.png] in image info data"));
    EXPECT_THROW(Image().newImageRect(stage(), "assets/gone.png"), Error);
}

TEST_F(ImageServiceTest, ASheetIsReadOnceAndItsFramesAreFoundByName) {
    EXPECT_EQ(Image().createSingleImageFromSheet(stage(), "a", "assets/sheet.png").size(), (Size{20, 40}));
    // The sheet file is spoilt after its first use, so finding the next frame proves that the data
    // was kept in memory.
    home.plant("caches/assets/sheet.json", "damaged");
    const Picture& frame = Image().createSingleImageFromSheet(stage(), "b", "assets/sheet.png");
    EXPECT_EQ(frame.name, "b");
    // Frame b spans x from 20 to 80 of 80 and y from 0 to 10 of 40, which as shares gives 0.25 to
    // 1 and 0 to 0.25.
    EXPECT_EQ(frame.fill.region, (Bounds{0.25, 0, 1, 0.25}));
    EXPECT_THROW(Image().createSingleImageFromSheet(stage(), "c", "assets/sheet.png"), Error);
    EXPECT_THROW(Image().createSingleImageFromSheet(stage(), "a", "assets/listed.png"), Error);

    // The shapes have the size of the frames and are centred: 60 by 10 becomes -30 to 30 and -5 to
    // 5.
    EXPECT_EQ(Poly::createByBox("b", stage()).getBounds(), (Bounds{-30, -5, 30, 5}));
    EXPECT_EQ(Poly::createBySprite("a", 2, stage()).getBounds(), (Bounds{-10, -20, 10, 20}));
    EXPECT_THROW(Poly::createBySprite("c", 2, stage()), Error);
}

// Members are built in the order they are declared, and layer uses the camera, so the camera has
// to stay first. The focus is set in the constructor's body, when the car exists. The camera sits
// in a group scaled by 2, so one unit in a layer is two on screen.
struct CameraTest : FoundationTest {
    CameraTest() {
        camera.setPosition({});
        camera.setFocus(car);
        camera.track();
    }

    Group& layer(const std::string& name, LayerOptions options = {}) {
        auto& group = camera.getView().add<Group>();
        camera.addLayer(name, group, options);
        return group;
    }

    Camera camera{placedGroup(stage(), {}, 2, 0)};
    Group& ground = layer("ground");
    Group& clouds = layer("clouds", {.moveRatio = 0.5, .lockY = true});
    Group& sky = layer("sky", {.moveRatio = 0});
    Group& car = ground.add<Group>();
};

TEST_F(CameraTest, PointsConvertByALayersOffsetAndTheViewSlidesToItsBoundary) {
    clouds.setPosition({10, 20});
    // The layer's offset comes off before the scale of 2 is taken out: (110 - 10) / 2 = 50 and
    // (220 - 20) / 2 = 100.
    EXPECT_EQ(camera.screen2World({110, 220}, "clouds"), (Vec2{50, 100}));
    EXPECT_EQ(camera.world2Screen({50, 100}, "clouds"), (Vec2{120, 240}));
    EXPECT_EQ(camera.screen2World({110, 220}), (Vec2{55, 110}));

    camera.setBoundary(1000);
    camera.moveToxMax(740);
    EXPECT_EQ(camera.getView().x(), -200);
    // The view slid by 200, and the share of it given by moveRatio is added to the layer's own x:
    // 10 + 100 for the clouds and nothing for the sky.
    EXPECT_EQ(clouds.x(), 110);
    EXPECT_EQ(sky.x(), 0);
}

TEST_F(CameraTest, LayersFollowByTheirShareAndUpwardsOnly) {
    car.setPosition({100, 40});
    sim::runFrames(1);
    // The car is 40 below the focus, but the ground follows sideways alone, since the camera does
    // not go down.
    EXPECT_EQ(ground.position(), (Vec2{-100, 0}));

    car.setPosition({100, -40});
    sim::runFrames(1);
    EXPECT_EQ(car.localToContent(), Vec2{});
    // The clouds take half of the ground's 100 sideways, and lockY keeps them from the upward
    // move.
    EXPECT_EQ(clouds.position(), (Vec2{-50, 0}));
    EXPECT_EQ(sky.position(), Vec2{});

    camera.rmoveLayer("clouds");
    car.removeSelf();
    // With the focus gone and a layer taken out, a frame must pass and leave the ground where it
    // was.
    sim::runFrames(1);
    EXPECT_EQ(ground.position(), (Vec2{-100, 40}));
}

TEST_F(CameraTest, AZoomOutlastsAGlideAndEachCallsBackOnce) {
    std::string order;
    auto& goal = ground.add<Group>();
    goal.setY(900);
    // The goal lies straight below, a way the camera does not follow, and the call returns false.
    EXPECT_FALSE(camera.faceTo(goal, 0.1));
    camera.setFocus(car);
    goal.setX(1000);
    // The glide and the zoom run at the same time, and the string shows both the order in which
    // they end and that neither calls back twice.
    camera.setFocus(goal, 0.05, [&] { order += "glide "; });
    camera.scale("ground", 2, 0.5, [&] { order += "zoom"; });
    sim::runFrames(30);
    EXPECT_EQ(order, "");

    sim::runFrames(200);
    EXPECT_EQ(order, "glide zoom");
    // The goal has to stay on the focus although the ground's scale doubles beneath it.
    EXPECT_NEAR(goal.localToContent().x, 0, 1e-6);
    EXPECT_NEAR(ground.xScale(), 2, 0.009);
    EXPECT_NEAR(clouds.xScale(), 1.44, 0.02);
    EXPECT_EQ(sky.xScale(), 1);
}

}  // namespace
}  // namespace tolvo
