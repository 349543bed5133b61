/*
 * Plays one level with one car, from the loading overlay to the popups that end it. The manager is
 * made anew by loadLevel for each load; its signals open the fail and finish popups, and the
 * buttons act on it while no popup is up. Loading, starting and running pass through attempt,
 * which on an Error drops the manager and leaves for level select, so the handle can be null after
 * any of them. The popups' choices lead back into restart, modify or nextLevel, or out of the
 * screen.
 */
#include "track/scene_build.h"

#include <algorithm>

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/log/logger.h"
#include "level_doc/runtime.h"
#include "track/popups/game_fail.h"
#include "track/popups/game_finish.h"
#include "track/popups/game_pause.h"
#include "ui/screens/loading.h"

namespace tolvo::track {
namespace {

constexpr const char* kFirstLevel = "1.xml";
constexpr double kOverlayMs = 800;
constexpr double kRestartMs = 500;

// The settings list level names without the extension, while info.level holds the file name; this
// bridges the two.
std::string fileOf(const std::string& levelName) {
    return levelName + ".xml";
}

}  // namespace

void SceneBuild::onCreate() {
    GameSettings& game = APP().config.game;
    game.runZoomRecord = game.buildZoomRecord = 1;
    if (!info.level) info.level = kFirstLevel;
    sndMgr.init();
    // The buttons come before loadLevel, which shows them for the new manager and asks them for
    // the alarm's position.
    addButtons();
    GameFinish::preloadTexture();
    loadLevel();

    // The level is already loaded by now but does not start until the overlay has gone, so no play
    // is hidden behind it.
    timerMgr.setTimeout(kOverlayMs, [this] {
        // The callback is handed to the overlay, not to this scene, so it holds a Handle and does
        // nothing if the scene has gone first.
        ui::loading().destroy([self = Handle<SceneBuild>(*this)] {
            if (!self) return;
            self->buttons_->hideStop();
            self->startLevel();
        });
    });
}

void SceneBuild::onHide(ScenePhase) {
    // The next screen may start the physics world before this one is destroyed.
    removeObject(buildMgr_);
}

void SceneBuild::onDestroy() {
    // Left until the screen goes, not done in loadLevel, so that a restart can use the same
    // textures again.
    level_doc::sharedInfo().clearTextures();
}

void SceneBuild::addButtons() {
    buttons_ = view().add<BuildButtons>(
        BuildButtons::Actions{.onStop = whilePlaying([this] { showPause(); }),
                              .onGo = whilePlaying([this] { attempt([this] { buildMgr_->run(); }); }),
                              .onBuild = whilePlaying([this] { buildMgr_->build(); }),
                              .onZoom = whilePlaying([this] { buildMgr_->toggleZoom(); })});
    buttons_->addHand(transMgr);
}

// The test is made at each press, not when the action is wrapped. That lets addButtons run before
// there is a manager, and turns a press into nothing after a failed load.
Callback SceneBuild::whilePlaying(Callback action) {
    return [this, action = std::move(action)] {
        if (buildMgr_ && !buildMgr_->isInEmergency()) action();
    };
}

void SceneBuild::loadLevel() {
    // The old manager goes first, so two never exist side by side. May leave the handle null, as
    // attempt removes the new one too when create fails; callers check before they use it.
    removeObject(buildMgr_);
    buildMgr_ = view().add<BuildManager>();
    // Added after the buttons, it would otherwise lie on top of them.
    buildMgr_->toBack();
    // The listeners are in place before create runs, so a signal given during creation is heard as
    // well.
    buildMgr_->changed.listen(*this, [this] { buttons_->showFor(*buildMgr_); });
    buildMgr_->failed.listen(*this, [this] { showFail(); });
    buildMgr_->finished.listen(*this, [this](int stars) { showFinish(stars); });
    buttons_->showFor(*buildMgr_);
    attempt([this] {
        const auto carFolder = car::CarFolder::fromDataPath(info.dataPath.value_or(""));
        // Thrown inside attempt, so a bad car path takes the same way out as a bad level file.
        if (!carFolder) throwError("\"{}\" is no car's folder", info.dataPath.value_or(""));
        buildMgr_->create(*info.level, *carFolder, buttons_->alarmPosition());
    });
}

void SceneBuild::startLevel() {
    // The handle is null here if the load failed and the screen is still on its way to level
    // select.
    if (buildMgr_) attempt([this] { buildMgr_->start(); });
}

void SceneBuild::attempt(const Callback& step) {
    try {
        step();
    } catch (const Error& error) {
        Log().error(fmt::format("level {} cannot be played: {}", *info.level, error.what()));
        // The step has unwound by now, so the manager can go even when the error came out of one
        // of its own methods. Other exception types than Error pass through.
        removeObject(buildMgr_);
        ui::gotoScene(ui::scene_info::level_select(info.pageNo, info.dataPath));
    }
}

// Only Continue undoes onPause; the other choices replace the manager or leave the screen.
void SceneBuild::showPause() {
    buildMgr_->onPause();
    GamePause::create(transMgr, view(),
                      {.onContinue = [this] { buildMgr_->onResume(); },
                       .onHome = [this] { home(); },
                       .onEdit = [this] { edit(); },
                       .onRestart = [this] { restart(); }})
        .popup({.from = buttons_->stopPosition(), .scale = 0.01});
}

void SceneBuild::showFail() {
    // Replay runs modify, not restart, so a level with something to build goes back to build mode
    // with its manager kept.
    GameFail::create(transMgr, view(), {.onEdit = [this] { edit(); }, .onReplay = [this] { modify(); }})
        .popup({.from = Vec2{screen().CX, screen().T - 400}, .scale = 1, .time = 600, .easing = easing::outElastic});
}

void SceneBuild::showFinish(int stars) {
    GameFinish::create(buildMgr_->ctx(), view(), stars,
                       {.onBack = [this] { home(); },
                        .onEdit = [this] { edit(); },
                        .onRestart = [this] { modify(); },
                        .onNext = [this] { nextLevel(); }})
        .popup();
}

void SceneBuild::restart() {
    loadLevel();
    // The timer belongs to the new manager. A second restart within the 500 ms removes that
    // manager and its timer with it, so the level is not started twice.
    if (buildMgr_) timerMgr.setTimeout(*buildMgr_, kRestartMs, [this] { startLevel(); });
}

void SceneBuild::modify() {
    // restart replaces the manager, so nothing may follow it here. Otherwise the same manager
    // returns to build mode first and is then told of the restart.
    if (buildMgr_->doNotNeedToBuild()) return restart();
    buildMgr_->build();
    buildMgr_->onRestart();
}

void SceneBuild::nextLevel() {
    GameSettings& game = APP().config.game;
    const auto present = std::ranges::find(game.levelSetting, *info.level, fileOf);
    // Level numbers count from 1 and positions from 0, hence the 2: a level at position 0 is
    // number 1, and the next is number 2, found at levelSetting[1]. A level missing from the list
    // gives its size plus 2, which the check below sends home.
    const int next = static_cast<int>(present - game.levelSetting.begin()) + 2;
    game.current_next_level = next;
    if (next > game.openedLevelNum || next > std::ssize(game.levelSetting)) return home();
    game.current_level = next;
    info.level = fileOf(game.levelSetting[next - 1]);
    restart();
}

void SceneBuild::home() const {
    ui::gotoSceneBehindOverlay(ui::scene_info::level_select(info.pageNo, info.dataPath));
}

void SceneBuild::edit() const {
    ui::gotoSceneBehindOverlay(ui::scene_info::draw(info.pageNo, "free", *info.dataPath + "/data.json", 1));
}

}  // namespace tolvo::track
