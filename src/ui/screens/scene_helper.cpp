/*
 * Leads a screen through its life and takes the game from one screen to another. The scene
 * manager's calls arrive in the final overrides, which do the shared work around a subclass's
 * hooks. gotoScene() finds the maker for a descriptor's name in the registry and gives the new
 * screen its params. The way back is a single value in the registry, which setGameBackScene()
 * derives from a screen's name and gameBackSceneInfo() turns into a descriptor.
 */
#include "ui/screens/scene_helper.h"

#include "foundation/config/app.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/log/logger.h"
#include "ui/screens/loading.h"

namespace tolvo::ui {
namespace {

constexpr bool kLogsSceneEvents = false;

void logEvent(std::string_view what) {
    Logger({.name = "SceneHelper", .debugMode = kLogsSceneEvents}).debug(what);
}

const char* nameOf(ScenePhase phase) {
    return phase == ScenePhase::Will ? "will" : "did";
}

}  // namespace

void MyScene::pause() {
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void MyScene::resume() {
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

void MyScene::create() {
    logEvent("scene created");
    App::onEverySceneCreate();
    // The home screen is not sent to itself when it fails. In either case the error goes on to the
    // caller.
    try {
        onCreate();
    } catch (...) {
        // A half-made screen has no way out, and may still be behind the overlay.
        if (scenes().currentName() != scene_info::kHome) gotoScene(scene_info::home());
        throw;
    }
}

void MyScene::show(ScenePhase phase) {
    logEvent(fmt::format("scene show {}", nameOf(phase)));
    onShow(phase);
}

void MyScene::hide(ScenePhase phase) {
    logEvent(fmt::format("scene hide {}", nameOf(phase)));
    guarded([&] { onHide(phase); });
    // Only the phase Will cleans up; work that is started after it lasts until destroy() cancels
    // it.
    if (phase != ScenePhase::Will) return;
    display::removeAllEvent(view());
    cancelPendingWork();
}

void MyScene::destroy() {
    logEvent("scene destory");
    // Comes before the hook, so whatever onDestroy() itself starts is not cancelled here.
    cancelPendingWork();
    onDestroy();
    App::onEverySceneDestroy();
}

void MyScene::cancelPendingWork() {
    signals.clear_all();
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

const SceneRegistry::Maker& SceneRegistry::makerOf(const std::string& name) const {
    const auto found = makers_.find(name);
    require(found != makers_.end(), "there is no screen \"{}\"", name);
    return found->second;
}

void gotoScene(SceneDescriptor descriptor, SceneTransition transition) {
    // The lookup comes first, so an unknown name throws before the scene manager is asked for
    // anything. The closure holds its own copy of the maker, and `info` is set before the screen
    // is handed over, so that onCreate() can read it.
    const auto enter = [make = sceneRegistry().makerOf(descriptor.name), params = std::move(descriptor.params)] {
        Owned<MyScene> scene = make();
        scene->info = params;
        return scene;
    };
    scenes().gotoScene(std::move(descriptor.name), enter, transition);
}

void gotoSceneBehindOverlay(SceneDescriptor descriptor) {
    // The overlay is the owner here, so the screen that asked may end during the wait. While an
    // overlay is already up, start() returns at once and this request has no effect.
    loading().start(loading(), [descriptor = std::move(descriptor)] { gotoScene(descriptor); });
}

void setGameBackScene(WhichScene which) {
    const std::string& name = which == WhichScene::Previous ? scenes().previousName() : scenes().currentName();
    const auto mentions = [&name](const char* word) { return name.find(word) != std::string::npos; };
    // A part of the name is enough, so "app.ui.scene_level_select" and
    // "app.ui.recorder.scene_select_new" both count as Select. A name with neither word, such as
    // "app.ui.scene_draw", leads to Home.
    sceneRegistry().gameBackScene = mentions("gallery")  ? BackScene::Gallery
                                    : mentions("select") ? BackScene::Select
                                                         : BackScene::Home;
}

BackScene getGameBackScene() {
    return sceneRegistry().gameBackScene;
}

SceneDescriptor gameBackSceneInfo(std::optional<int> pageNo) {
    switch (getGameBackScene()) {
        case BackScene::Gallery: return scene_info::gallery(pageNo);
        case BackScene::Select: return scene_info::select(pageNo);
        case BackScene::Home: break;
    }
    return scene_info::home(pageNo);
}

}  // namespace tolvo::ui
