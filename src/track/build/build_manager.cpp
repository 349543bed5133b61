/*
 * Leads one level through overview, building and running. create lays out the world, level, car
 * and toolbar; start then leads to build or run, and each of these undoes the other's state before
 * it makes its own controls and, for a run, its scripts. enterMode is their common step. The end
 * of a level comes in through fail or finish, which emit one event, or wait in endAfterPause_
 * while the level is paused.
 */
#include "track/build/build_manager.h"

#include "car/document/loaders.h"
#include "car/physics/car_world.h"
#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "track/level/piece_makers.h"
#include "track/level/piece_physics.h"

namespace tolvo::track {
namespace {

/// The ground's scale.
struct ZoomLevels {
    double in;
    double out;
};
// In both modes, zoomed in is twice the scale of zoomed out.
constexpr ZoomLevels kRunZoom{1.44, 0.72};
constexpr ZoomLevels kBuildZoom{0.6, 0.3};
/// As the settings record them.
constexpr int kZoomedIn = 1;
constexpr int kZoomedOut = 2;

/// In build mode, what the child cannot move is grey.
constexpr Color kFixedTint{0.5, 0.5, 0.5, 1};
constexpr double kCarBehindStart = 260;

/// Where the start mark of a level with nothing to build stands on screen.
Vec2 readyPoint() {
    // With the centre at 480, 320 this is 240, 384: left of the middle and a little below it.
    return {screen().CX * 0.5, screen().CY * 1.2};
}

void addFileNameLabel(Group& parent, const std::string& level) {
    display::newText(parent, level, {screen().R - 300, screen().T + 40}, 64).fillColor = {1, 0, 0};
}

}  // namespace

// The order matters: the car needs the context that startWorld fills, the alarm needs the car, and
// showOverview asks the toolbar whether there is anything to build.
void BuildManager::create(const std::string& level, const car::CarFolder& carFolder, Vec2 alarmPosition) {
    view_ = add<LevelView>();
    startWorld();
    layOutLevel(level);
    addCar(carFolder);
    addToolbar();
    alarm_ = add<AlarmSwitch>(*ctx_->car, sounds_);
    alarm_->setPosition(alarmPosition);
    if (APP().config.testMode) addFileNameLabel(*this, level);
    showOverview();
}

void BuildManager::startWorld() {
    car::startCarWorld();
    sounds_->init();
    ctx_->initGravity = physics().gravity();
    ctx_->sndMgr = sounds_;
    ctx_->camera = view_->camera();
    ctx_->outcome = this;
}

void BuildManager::layOutLevel(const std::string& level) {
    level_ = TrackLevelLoader::loadWithFile(TrackLevelLoader::pathOf(level));
    view_->measure(level_->createLevel(view_->ground()));
    // Both marks go in at the bottom, so they lie behind the pieces made above.
    view_->ground().insert(0, level_->startPosMark());
    view_->ground().insert(0, level_->endPosMark());
}

// The bricks are only the material for the physics car: they are loaded as a group of their own,
// handed over and then removed. The world stops again at the end, so the car stays hidden and
// without bodies until run.
void BuildManager::addCar(const car::CarFolder& carFolder) {
    car::CarGroup& bricks = car::save::loadExt(*this, carFolder.document());
    ctx_->setCarFolder(carFolder, bricks.data);
    auto& car = view_->ground().add<car::PhysicsCar>(*ctx_, bricks);
    ctx_->car = car;
    car.start([this] {
        ctx_->car->setCollisionListener();
        putCarOnStart();
    });
    bricks.removeSelf();
    stopWorld();
}

void BuildManager::addToolbar() {
    buildGroup_ = view_->ground().add<BuildGroup>();
    toolbar_ = add<BuildToolbar>(level_->takeLoosePieces(), *view_, *buildGroup_, sounds_);
    toolbar_->grip().dropped.listen(*this, [this](BarPiece&) { recordBuildPos(); });
    // The bar takes its height from the bottom of the boundary.
    view_->viewBoundary.yMax -= toolbar_->bar().barHeight();
}

void BuildManager::showOverview() {
    if (!doNotNeedToBuild()) view_->zoom(kBuildZoom.in);
    // The build zoom is set before the overview, and the start mark is brought to its place after
    // it, so that the overview does not undo this.
    view_->showOverview();
    if (doNotNeedToBuild()) view_->bring(level_->startPosMark(), readyPoint());
}

void BuildManager::start() {
    // The top props must be in the build group before run or build, since allPieces finds them
    // there.
    for (const auto& prop : level_->takeTopProps()) buildGroup_->take(*prop);
    if (doNotNeedToBuild()) {
        run();
        view_->bring(level_->startPosMark(), readyPoint());
    } else {
        view_->playIntro(ctx_->transMgr, level_->startPosMark(), [this] { build(); });
    }
}

// Physics starts before the pieces enter the run, and the car is reset and put on the start before
// the view follows its body. The scripts come last, when all pieces are in the run.
void BuildManager::run() {
    if (mode_ == Mode::Running) return;
    enterMode(Mode::Running);
    car::startCarWorld();
    const TrackLevelLoader::Pieces pieces = allPieces();
    for (const auto& piece : pieces) enterRun(*piece);

    car::PhysicsCar& car = *ctx_->car;
    car.isVisible = true;
    car.resetAllPhysics();
    car.resetTouch();
    car.toFront();
    putCarOnStart();
    view_->follow(car.getBody());
    runMode_ = makeOwned<RunMode>(*view_, car, sounds_, [this] {
        pause();
        fail();
    });
    // The pause popup may have opened over a level that had yet to start.
    if (isPaused_) onPause();

    parser_ = makeOwned<CustomClassParser>(*ctx_);
    parser_->registerObjects(pieces);
}

void BuildManager::build() {
    if (mode_ == Mode::Building) return;
    const bool isAfterRun = mode_ == Mode::Running;
    // The scripts go first, while the pieces they were given are still in the run.
    parser_.reset();
    for (const auto& piece : allPieces()) leaveRun(*piece);
    for (const auto& member : level_->getAllMembers()) spriteOf(*member).fillColor = kFixedTint;
    ctx_->starCount = 0;
    stopWorld();

    enterMode(Mode::Building);
    buildMode_ = makeOwned<BuildMode>(*view_, *toolbar_);
    // After a run, the start mark returns to where it stood in build mode. After a finished level,
    // or with no place recorded, it goes to the screen's centre.
    if (isAfterRun)
        view_->glideBack(level_->startPosMark(), buildPos_ && !isFinished_ ? *buildPos_ : screen().center());
}

void BuildManager::enterMode(Mode mode) {
    // Set first, because applyZoom picks its record by the mode. The old controls go next; run and
    // build make the new ones after this returns. The event comes last, so that a listener sees
    // the new mode and zoom.
    mode_ = mode;
    pause();
    const bool isBuilding = mode == Mode::Building;
    toolbar_->setOpen(isBuilding);
    view_->setDimmed(isBuilding);
    isBuilding ? alarm_->hide() : alarm_->show();
    applyZoom();
    changed.emit();
}

TrackLevelLoader::Pieces BuildManager::allPieces() const {
    const std::vector<DisplayObject*> placed = buildGroup_->children();
    TrackLevelLoader::Pieces pieces(placed.begin(), placed.end());
    pieces.insert(pieces.end(), level_->getAllMembers().begin(), level_->getAllMembers().end());
    return pieces;
}

void BuildManager::putCarOnStart() const {
    // A mark at 1000, 500 and a body 80 high put the car at 740, 460.
    ctx_->car->setPosition(level_->startPosMark().position() - Vec2{kCarBehindStart, ctx_->car->bodyH() / 2});
}

void BuildManager::stopWorld() const {
    ctx_->car->isVisible = false;
    ctx_->car->resetStatus();
    ctx_->car->removeAllPhysics();
    // startWorld must have recorded the gravity, which a run may have changed.
    physics().setGravity(*ctx_->initGravity);
    physics().stop();
}

// A reference into the settings, so toggleZoom writes the choice straight there. The intro shares
// the record of build mode.
int& BuildManager::zoomRecord() const {
    GameSettings& game = APP().config.game;
    return mode_ == Mode::Running ? game.runZoomRecord : game.buildZoomRecord;
}

bool BuildManager::isZoomedIn() const {
    return zoomRecord() == kZoomedIn;
}

void BuildManager::toggleZoom() {
    zoomRecord() = isZoomedIn() ? kZoomedOut : kZoomedIn;
    applyZoom();
    // Recorded after the zoom is applied, since a new scale can move the mark on screen.
    if (mode_ == Mode::Building) recordBuildPos();
    changed.emit();
}

void BuildManager::applyZoom() const {
    if (mode_ == Mode::Running) {
        view_->zoom(isZoomedIn() ? kRunZoom.in : kRunZoom.out);
    } else if (isZoomedIn()) {
        view_->zoom(kBuildZoom.in);
        // The boundary is measured on screen, so it grows only once the new scale is in place.
        view_->expandBoundaryRect(*buildGroup_);
    } else {
        view_->resumeBoundaryRect();
        view_->zoom(kBuildZoom.out);
    }
}

void BuildManager::onPause() {
    isPaused_ = true;
    physics().pause();
    alarm_->pauseAlarm();
    if (runMode_) runMode_->setPaused(true);
}

void BuildManager::onResume() {
    // A resume without a pause does nothing, so it cannot start the physics by itself.
    if (!std::exchange(isPaused_, false)) return;
    if (mode_ == Mode::Running) physics().start();
    alarm_->resumeAlarm();
    if (runMode_) runMode_->setPaused(false);
    // Taken out before it is called, so it runs once. isPaused_ is false by now, or fail and
    // finish would only put themselves off again.
    if (const Callback end = std::exchange(endAfterPause_, {})) end();
}

void BuildManager::onRestart() {
    isPaused_ = isFailed_ = isFinished_ = false;
}

// Drops the controls of either mode but leaves parser_, so scripts outlive the end of a run.
void BuildManager::pause() {
    buildMode_.reset();
    runMode_.reset();
}

void BuildManager::fail() {
    // The first end counts: a level that has failed can no longer finish, nor the other way round.
    if (isFailed_ || isFinished_) return;
    if (isPaused_) {
        endAfterPause_ = [this] { fail(); };
        return;
    }
    isFailed_ = true;
    alarm_->hide();
    if (APP().config.music_state) sounds_->fail();
    failed.emit();
}

void BuildManager::finish(int stars) {
    if (isFailed_ || isFinished_) return;
    if (isPaused_) {
        // The stars are kept by value until the pause ends. A later end during the same pause
        // replaces this one.
        endAfterPause_ = [this, stars] { finish(stars); };
        return;
    }
    isFinished_ = true;
    alarm_->hide();
    sounds_->finish();
    finished.emit(stars);
}

// Controls and scripts go before the car and the context they work on, and the context goes last,
// after its own onExit.
void BuildManager::beforeRemove() {
    pause();
    parser_.reset();
    removeObject(ctx_->car);
    sounds_->destroy();
    physics().stop();
    ctx_->onExit();
    ctx_.reset();
}

}  // namespace tolvo::track
