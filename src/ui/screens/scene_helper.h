#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>

#include "engine/screens/scene_manager.h"
#include "foundation/registries/signal.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"
#include "ui/screens/scene_info.h"
#include "ui/screens/scene_transition.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::ui {

/// The base of every screen. As it begins to hide, its view loses its listeners and its signals, timers and
/// tweens are cancelled. A screen whose `onCreate` throws is left for the home screen.
class MyScene : public Scene {
public:
    /// The params of the descriptor that it was entered with; set before `onCreate`.
    SceneInfo info;
    SoundManager sndMgr;
    TimerManager timerMgr{*this};
    TransitionManager transMgr{*this};
    Signals signals{lifetime()};

    void pause();
    void resume();

protected:
    virtual void onCreate() {}
    virtual void onShow(ScenePhase) {}
    /// Runs before the clean-up of the phase Will.
    virtual void onHide(ScenePhase) {}
    virtual void onDestroy() {}

private:
    void create() final;
    void show(ScenePhase phase) final;
    void hide(ScenePhase phase) final;
    void destroy() final;
    void cancelPendingWork();
};

/// The screens that level select and the course game can go back to.
enum class BackScene { Home, Select, Gallery };

/// Knows the class behind each screen's name, and where "back" leads.
class SceneRegistry : public Service<SceneRegistry> {
public:
    using Maker = std::function<Owned<MyScene>()>;

    template <std::derived_from<MyScene> Screen>
    void add(std::string_view name) {
        add(name, [] { return makeOwned<Screen>(); });
    }
    void add(std::string_view name, Maker make) { makers_[std::string(name)] = std::move(make); }

    /// Throws for a name that is no screen's.
    const Maker& makerOf(const std::string& name) const;
    bool has(const std::string& name) const { return makers_.contains(name); }

    BackScene gameBackScene = BackScene::Home;

private:
    std::map<std::string, Maker> makers_;
};

inline SceneRegistry& sceneRegistry() {
    return SceneRegistry::get();
}

/// Enters a screen once the event under way is over.
void gotoScene(SceneDescriptor descriptor, SceneTransition transition = {});
/// Brings the loading overlay up, and then enters the screen behind it. That screen lifts the overlay.
void gotoSceneBehindOverlay(SceneDescriptor descriptor);

enum class WhichScene { Previous, Current };

void setGameBackScene(WhichScene which);
BackScene getGameBackScene();
/// The remembered screen, on the given page.
SceneDescriptor gameBackSceneInfo(std::optional<int> pageNo);

}  // namespace tolvo::ui
