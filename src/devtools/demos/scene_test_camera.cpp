/*
 * Moves a dog across a loaded level and lets a camera follow and zoom. onCreate loads the level's
 * three batches, puts the dog and both balls into the ground batch and registers that batch as a
 * camera layer, so they scroll with it. Touches only set speed_ and the animation; frame does the
 * moving, compares positions on the screen and starts the zooms. The level must be loaded before
 * anything else is placed, because the dog, the balls and the layers all need its batches.
 */
#include "devtools/demos/scene_test_camera.h"

#include <cmath>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "figures/load_spine.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"
#include "level_doc/load_level.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kLevelFolder = "assets/levels/dog";
constexpr const char* kLevel = "level2";
constexpr const char* kDog = "dog/course_dog";
constexpr int kFenceTag = 3;
constexpr double kDogScale = 0.2;
constexpr double kDogAboveBottom = 200;
constexpr double kBallAboveBottom = 160;
constexpr const char* kSky = "#bce6feff";
/// From the dog's centre down to its paws.
constexpr double kRoadBelowDog = 190;
constexpr double kLevelStart = -4500;
/// How far past the screen's edges the camera may go, in screen widths.
constexpr double kBoundaryWidths = 1.5;

}  // namespace

void SceneTestCamera::onCreate() {
    display::addFullScreenColorBackground(view(), hexColor(kSky));
    Group& world = display::newGroup(view());
    // The level's road lies along its origin: that goes under the dog's paws, with the road reaching past both balls.
    world.setPosition({kLevelStart, screen().B - kDogAboveBottom + kRoadBelowDog});
    loadLevel(world);

    factory_ = view().add<figures::FigureFactory>();
    dog_ = figures::load_spine::create(kDog, *factory_);
    dog_->setScale(kDogScale);
    // The dog is placed in screen coordinates while still under the factory, and joins the ground
    // batch afterwards.
    dog_->setPosition({screen().CX, screen().B - kDogAboveBottom});
    display::changeParent(*dog_, *grounds_);

    camera_ = view().attach<Camera>(world);
    // With a screen 1000 wide the boundary is 1000 + 2 * 1.5 * 1000 = 4000.
    camera_->setBoundary(screen().R - screen().L + 2 * kBoundaryWidths * screen().AW);
    // The dog is held where it stands on the screen.
    camera_->setPosition(dog_->localToContent());
    camera_->addLayer("grounds", *grounds_, {.moveRatio = 1});
    camera_->addLayer("hills", *hills_, {.moveRatio = 1});
    camera_->addLayer("trees", *trees_, {.moveRatio = 1});
    camera_->setFocus(*dog_);

    const auto newBall = [this](double x) -> DisplayObject& {
        Picture& ball = Image().newImageRect(*grounds_, image("/scene/dog/ball.png"));
        // The ground is shifted with the level, so a place on the screen has to be turned into the
        // batch's own coordinates.
        ball.setPosition(grounds_->contentToLocal({x, screen().B - kBallAboveBottom}));
        return ball;
    };
    rBall_ = newBall(screen().CX + screen().RW);
    rBall_->name = "right ball";
    lBall_ = newBall(screen().CX - screen().RW);
    lBall_->name = "left ball";

    gameClock().enterFrame.listen(view(), [this] { frame(); });
    // The touches that no object takes, for as long as the screen's view lasts.
    touches().touch.listen(
        view(), TouchRecordMgr().createTableListener([this](const TouchEvent& event) { return onScreenTouch(event); }));
    TouchRecordMgr().addFunctionListener(*dog_, [this](const TouchEvent& event) { return onDogTouch(event); });
    // Tracking and the factory start last, when layers, focus and listeners are all in place.
    camera_->track();
    factory_->start();
}

void SceneTestCamera::loadLevel(Group& world) {
    level_doc::setLevelPath(kLevelFolder);
    loader_ = level_doc::loadLevel(kLevel);
    require(loader_ && loader_->layer(), "the camera demo's level is missing");
    world.insert(*loader_->layer());
    hills_ = loader_->batchWithUniqueName("hill");
    trees_ = loader_->batchWithUniqueName("tree");
    grounds_ = loader_->batchWithUniqueName("scene");
    require(hills_ && trees_ && grounds_, "the camera demo's level lacks a batch");

    const std::vector<level_doc::LDSprite*> fences = loader_->spritesWithTag(kFenceTag);
    require(fences.size() >= 2, "the camera demo's level has fewer than two fences");
    for (level_doc::LDSprite* fence : fences) fence->name = "fence";
    // The fences' order in the list does not matter: at x 800 and 300 the first is the right one,
    // at 300 and 800 the second.
    const bool isFirstRight = fences[0]->x() > fences[1]->x();
    rightFence_ = *fences[isFirstRight ? 0 : 1];
    leftFence_ = *fences[isFirstRight ? 1 : 0];
}

// Distances are taken on the screen, so they grow with the zoom: at a scale of 2, kNearBall covers
// only 150 units of the ground.
void SceneTestCamera::frame() {
    dog_->translate(speed_);
    const double dogX = dog_->localToContent().x;
    if (std::abs(dogX - rBall_->localToContent().x) <= kNearBall) {
        scaleAnchor_ = {screen().CX, screen().B};
        // This runs every frame while the dog is near, so a zoom under way must not be started
        // again.
        if (!camera_->isScaling()) {
            // The camera looks at the ball during the zoom and returns to the dog when it is done.
            camera_->scale("grounds", kZoomedIn, kZoomRate, [this] { camera_->setFocus(*dog_); });
            camera_->setFocus(*rBall_);
        }
        stopDog();
    }
    if (std::abs(dogX - lBall_->localToContent().x) <= kNearBall) {
        scaleAnchor_ = {lBall_->localToContent().x, screen().B};
        if (!camera_->isScaling()) {
            camera_->scale("grounds", 1, kZoomRate, [] { Log().debug("resume ok ---------> "); });
        }
        stopDog();
    }
}

// A lifted finger sets only a direction: with the dog at 400, a lift at 700 gives speed 10 and a
// mirrored xScale of -0.2. The dog then walks on until a tap on it or a ball stops it.
bool SceneTestCamera::onScreenTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return true;
    const bool isRight = dog_->localToContent().x < event.position.x;
    speed_.x = isRight ? kWalkSpeed : -kWalkSpeed;
    dog_->setXScale((isRight ? -1 : 1) * kDogScale);
    // Turning round in mid-walk keeps the running loop; stopDog empties the track so that the next
    // touch starts it again.
    if (!dog_->getCurrentAnimation(0)) dog_->setAnimationByName(0, "walk", true);
    return true;
}

bool SceneTestCamera::onDogTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) stopDog();
    // Returning true keeps the touch from onScreenTouch, which would send the dog walking again.
    return true;
}

void SceneTestCamera::stopDog() {
    dog_->clearTrack(0);
    // Clearing a track leaves the bones as they last stood, so the pose is reset as well.
    dog_->setToSetupPose();
    speed_.x = 0;
}

}  // namespace tolvo::devtools
