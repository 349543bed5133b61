/*
 * Owns one game and its controls as a pair, and replaces both on a restart. startGame() builds the
 * pair and clear() takes it down; restart, home and edit all go through clearBehindOverlay(),
 * which covers the screen, clears it and only then moves on. The screen's `info` carries the car
 * and the names between these steps.
 */
#include "course_game/scene_game.h"

#include "car/document/loaders.h"
#include "engine/physics/physics.h"
#include "figures/game/game_manager.h"
#include "foundation/graphics/display_ext.h"
#include "level_doc/runtime.h"
#include "track/popups/game_finish.h"
#include "track/popups/game_pause.h"
#include "ui/screens/loading.h"

namespace tolvo::course_game {
namespace {

/// How long the overlay stays over a new game, while the car settles.
constexpr double kOverlayMs = 500;
/// A road has no stars to win, so finishing one opens no track level.
constexpr int kStars = 0;

// A sensor passes through everything, the ground included, so gravity must go as well or the
// object would fall out of view.
void stopColliding(DisplayObject& object) {
    if (Body* body = bodyOf(object)) {
        body->setSensor(true);
        body->setGravityScale(0);
    }
}

}  // namespace

car::CarFolder SceneGame::carFolder() const {
    return {{"data/" + info.rolePathName.value_or(""), BaseDir::Documents}};
}

void SceneGame::onCreate() {
    const std::string courseName = info.courseName.value_or("");
    info.gameName = ui::course::getGameName(courseName);
    require(info.gameName.has_value(), "no game for {}", courseName);
    // A path that was handed in wins. Otherwise the course "a" and the role "b" give "a/b", and
    // carFolder() then points to "data/a/b".
    if (!info.rolePathName) info.rolePathName = courseName + "/" + info.roleName.value_or("");

    gameGroup_ = view().add<Group>();
    // A car handed in serves the first game only, since restart() loads it from the folder again.
    if (!info.carGroup) loadCar();
    startGame();
}

void SceneGame::onHide(ScenePhase) {
    // The next screen may start the physics world before this one is destroyed.
    clear();
}

void SceneGame::onDestroy() {
    clear();
    level_doc::sharedInfo().clearTextures();
}

void SceneGame::loadCar() {
    car::CarGroup& bricks = car::save::load(*gameGroup_, carFolder().document(), car::LoadType::Course);
    bricks.setScale(APP().config.game.carScale);
    // The game picks its car up from here, so this must be set before startGame().
    info.carGroup = bricks;
}

void SceneGame::startGame() {
    game_ = figures::gameManager().createGame(
        {.scene = *this, .parent = gameGroup_, .info = {.name = *info.gameName}, .courseName = *info.courseName});
    // The controls take the car and sounds from the game, so they come after its creation, but
    // before it starts.
    controls_ = view().add<CourseControls>(transMgr, *game(), [this] { onStopButton(); });
    game_->start();
    timerMgr.setTimeout(*game_, kOverlayMs, [this] {
        // The handle belongs to this very game. If it has ended by the time the overlay is gone,
        // the callback leaves the new game's camera and controls alone.
        ui::loading().destroy([this, started = Handle(game())] {
            if (!started) return;
            started->startTracking();
            controls_->hideStop();
        });
    });
}

void SceneGame::onStopButton() {
    // Keeps a second pause popup from opening over the first, and any from opening over the
    // finish.
    if (game_->isPaused() || game()->gameFinished()) return;
    game_->pause();
    showPause(view(), {.from = controls_->stopPosition(), .scale = 0.01});
}

void SceneGame::showPause(Group& parent, const ui::PopupOptions& entrance) {
    openPause(parent, entrance,
              {.onContinue = [this] { goOn(); },
               .onHome = [this] { home(); },
               .onEdit = [this] { edit(); },
               .onRestart = [this] { restart(); }});
}

void SceneGame::showSuspendedPause(Group& parent) {
    openPause(parent, {},
              {.onContinue = [this] { goOn(); },
               .onHome = [this] { home(); },
               .onEdit = [this] { restart(); },
               .onRestart = [this] { goOn(); }});
}

void SceneGame::openPause(Group& parent, const ui::PopupOptions& entrance, track::GamePause::Choices choices) {
    auto& popup = track::GamePause::create(transMgr, parent, std::move(choices));
    popup.popup(entrance);
    pausePopup_ = popup;
}

void SceneGame::goOn() {
    game_->resume();
    // The popup may have swallowed the lift of the driving finger, so the switches are told to
    // slide back in.
    controls_->release();
}

void SceneGame::finish() {
    // Comes before the popup, so that nothing on the road moves or collides behind it.
    forEachInTree(view(), stopColliding);
    track::GameFinish::create(
        game()->ctx(), view(), kStars,
        {.onBack = [this] { home(); }, .onEdit = [this] { edit(); }, .onRestart = [this] { restart(); }})
        .popup();
}

void SceneGame::restart() {
    clearBehindOverlay([this] {
        // The last car went with the old game's objects, so a fresh one is needed before the game
        // is built.
        loadCar();
        startGame();
    });
}

void SceneGame::home() {
    clearBehindOverlay([this] { ui::gotoScene(ui::gameBackSceneInfo(info.pageNo)); });
}

void SceneGame::edit() {
    clearBehindOverlay([this] {
        ui::gotoScene(ui::scene_info::draw(info.pageNo, "free", "data/" + *info.rolePathName + "/data.json", 1));
    });
}

/// A finger that stays down on the view must not drive the next game, nor hold a button of the one that ends.
void SceneGame::clearBehindOverlay(Callback then) {
    ui::loading().start(*this, [this, then = std::move(then)] {
        // Touches are cancelled while the objects that hold them still exist. `then` waits for
        // clear(), so two games never share the view or the physics world.
        display::cancelAllTouchEvent(view());
        clear();
        then();
    });
}

// Can run more than once as the screen closes, from the overlay, onHide() and onDestroy(), so the
// game may already be null. The controls go before the game whose car and sounds they use.
void SceneGame::clear() {
    removeObject(pausePopup_);
    removeObject(controls_);
    if (game_) game_->exit();
    game_.reset();
}

}  // namespace tolvo::course_game
