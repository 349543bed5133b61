/*
 * Runs one drive along a road, from the car's start mark to the goal. Creation builds the sky,
 * road, gift, car and camera in that order, because the car is placed on the road and the camera
 * follows all of them; starting then connects the frame and touch listeners. A touch sets the
 * car's power and direction, while each running frame drives it and compares its head with the
 * gift box and the end mark. Opening the gift pauses the game behind a popup, and passing the mark
 * halts the car and hands over to the host screen.
 */
#include "course_game/car_game.h"

#include "car/catalogue/lock_table.h"
#include "car/document/loaders.h"
#include "car/physics/car_world.h"
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"
#include "level_doc/runtime.h"
#include "track/popups/game_box.h"

namespace tolvo::course_game {
namespace {

constexpr std::string_view kSkyColor = "#bce6feff";
/// How far before the goal the gift box stands.
constexpr double kGiftLead = 2000;
/// A picture that stands on the road has its centre this share of its height above it.
constexpr double kStandingShare = 0.49;

// `foot` is the point on the road where the picture stands. A picture 200 high gets its centre 98
// above that point, so its lowest 2 units sink into the road and no gap shows.
DisplayObject& addStanding(Group& parent, std::string_view picture, Vec2 foot) {
    DisplayObject& object = Image().newImageRect(parent, image(picture));
    object.setPosition(foot - Vec2{0, kStandingShare * object.height()});
    return object;
}

// Walks the whole stage rather than this game's group, so a button outside the game also loses a
// finger it still holds.
void releaseEveryFocus() {
    forEachInTree(stage(), [](const DisplayObject& object) { touches().releaseFocus(object); });
}

}  // namespace

// The cast to a reference throws std::bad_cast when the scene is no CourseHost, so a wrong screen
// fails here and not at the goal. The scene scale is remembered so that onExit() can put it back.
CarGame::CarGame(figures::GameHost host)
    : BaseGame(std::move(host), makeOwned<track::LevelContext>()),
      courseHost_(dynamic_cast<CourseHost&>(scene())),
      sounds_(std::make_shared<track::SignalSoundManager>(kName)),
      sceneScale_(APP().config.game.sceneScale) {}

void CarGame::onCreate() {
    sounds_->init();
    ctx().sndMgr = sounds_;
    ctx().view = parent();
    // Must come before the road, whose documents bring bodies and joints that need a running
    // world.
    car::startCarWorld();

    createBackground();
    Group& playGroup = parent().add<Group>();
    // A screen that names no level gets road 1.
    road_ = playGroup.add<RoadLevel>(scene().info.levelID.value_or(1));
    ctx().grounds = road_->grounds;
    addGoalAndGift();
    addCar();

    camera_ = playGroup.attach<CourseCamera>(playGroup, *road_, *clouds_, car_->getChassis());
    ctx().camera = camera_;
    camera_->start();
    camera_->update();

    // Made last, when the context already holds the sounds, grounds, car and camera.
    parser_ = makeOwned<track::CustomClassParser>(ctx());
    parser_->registerObjects(road_->allSprites());
}

void CarGame::createBackground() {
    display::addFullScreenColorBackground(parent(), hexColor(kSkyColor));
    clouds_ = parent().add<track::Clouds>(track::Clouds::Wind::Changing);
    ctx().cloud1 = clouds_;
    Log().debug(fmt::format("Cloud Amount: {}", clouds_->numChildren()));
}

void CarGame::addGoalAndGift() {
    const Vec2 end = road_->endPosMark().position();
    // The goal picture stays hidden. The finish is measured against the end mark in enterFrame(),
    // not against this picture.
    addStanding(road_->grounds, "/scene/game/goal.png", end).isVisible = false;
    // With the end mark at x = 9000 the box stands at 7000, so the car meets it first.
    box_ = addStanding(road_->grounds, "/scene/game/ui3-Gift-box.png", end - Vec2{kGiftLead, 0});
    // The box shows only while something is still locked. Hiding it also switches off its check in
    // enterFrame().
    box_->isVisible = car::lockData().findLocked().has_value();
}

void CarGame::addCar() {
    Group& bricks = *scene().info.carGroup;
    parent().insert(bricks);
    // A group that is not a CarGroup gives null here, and the context then gets empty car data
    // instead of failing.
    const auto* loaded = dynamic_cast<const car::CarGroup*>(&bricks);
    ctx().setCarFolder(courseHost_.carFolder(), loaded ? loaded->data : car::CarData{});

    car_ = road_->grounds.add<car::PhysicsCar>(ctx(), bricks, car::CarKind::Older);
    // Puts the car behind the rest of `grounds`, so the gift box is drawn over it.
    car_->toBack();
    ctx().car = car_;
    car_->start([this] {
        car_->setCollisionListener();
        // The mark lies on the road's surface, so the car is lifted by half its body: a body 120
        // high is placed 60 above the mark.
        car_->setPosition(road_->carPosMark().position() - Vec2{0, car_->bodyH() / 2});
    });
}

void CarGame::onStart() {
    frames_ = gameClock().enterFrame.listen(*this, [this] { enterFrame(); });
    screenTouches_ = touches().touch.listen(*this, TouchRecordMgr().createTableListener([this](const auto& event) {
        touch(event);
        return false;
    }));
}

void CarGame::startTracking() const {
    if (camera_) camera_->startTracking();
}

void CarGame::touch(const TouchEvent& event) const {
    if (event.phase == TouchPhase::Began) {
        car_->setPower(true);
        // Both positions are on the screen, so this stays right while the camera scrolls. A finger
        // at x = 300 with the car at 500 gives -1; a finger exactly on the car's x gives 1.
        car_->setDriveDir(event.position.x < car_->getBody().localToContent().x ? -1 : 1);
    } else if (event.phase != TouchPhase::Moved) {
        cutPower();
    }
}

void CarGame::cutPower() const {
    car_->setPower(false);
    sounds_->carMoveStop();
}

void CarGame::enterFrame() {
    if (isPaused() || gameFinished_) return;
    car_->drive();
    clouds_->drift();

    const double head = car_->getHeadPos();
    // The box's left edge is compared with the car's head. A frame handles the gift or the goal
    // but not both, and the hidden box cannot open twice.
    if (box_->isVisible && box_->contentBounds().xMin < head) {
        openGift();
    } else if (road_->endPosMark().contentBounds().xMax < head) {
        reachGoal();
    }
}

void CarGame::openGift() {
    box_->isVisible = false;
    releaseEveryFocus();
    pause();
    // The handle is empty once the game is gone, so a popup that closes late resumes nothing.
    const auto goOn = [game = Handle(*this)] {
        if (game) game->resume();
    };
    track::GameBox::create(ctx().transMgr, scene().view(), goOn).popup({.from = box_->localToContent(), .scale = 0.01});
}

void CarGame::reachGoal() {
    // Set before the car begins to halt, because the stop callback may come later and the frames
    // in between must not reach the goal again.
    gameFinished_ = true;
    // Without this a new press could power the car while it is halting.
    screenTouches_.disconnect();
    cutPower();
    car_->stop({}, [this] {
        releaseEveryFocus();
        camera_->pause();
        courseHost_.finish();
    });
}

void CarGame::onPause() {
    // A popup will swallow the lift of the finger that is driving.
    cutPower();
    physics().pause();
}

void CarGame::onResume() {
    physics().start();
}

void CarGame::onSystemSuspend() {
    cutPower();
    releaseEveryFocus();
    // The power and focus are dropped in any state, but only a running game gets the pause popup.
    // A game that is already paused has its popup, and a finished one has nothing to resume.
    if (isPaused() || gameFinished_) return;
    pause();
    courseHost_.showSuspendedPause(stage());
}

void CarGame::onExit() {
    // The listeners go first, so no frame or touch can reach the car after its objects are
    // removed. The physics world stops last, after the bodies' objects have left it.
    frames_.disconnect();
    screenTouches_.disconnect();
    parser_.reset();
    APP().config.game.sceneScale = sceneScale_;
    clearChildren(parent());
    level_doc::sharedInfo().clearTextures();
    physics().stop();
}

}  // namespace tolvo::course_game
