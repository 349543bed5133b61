#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "engine/core/service.h"
#include "engine/display/group.h"

namespace tolvo {

enum class ScenePhase { Will, Did };

/// One visit to one screen: made when the screen is entered, and ended after its `destroy`.
class Scene : public Owner {
public:
    /// The screen's display group, there from `create` until after `destroy`.
    Group& view() const { return *view_; }

protected:
    friend class SceneManager;

    virtual void create() = 0;
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

private:
    Handle<Group> view_;
};

enum class SceneEffect { None, Fade, FromRight, FromLeft, SlideRight };

struct SceneTransition {
    SceneEffect effect = SceneEffect::None;
    /// Milliseconds.
    double time = 0;
};

using SceneMaker = std::function<Owned<Scene>()>;

/// Shows one screen at a time. A change runs: old hide Will, new create, new show Will, the effect, old hide
/// Did, new show Did, old destroy. A screen that follows itself is destroyed before it is created again.
class SceneManager : public Service<SceneManager> {
public:
    SceneManager();
    ~SceneManager();

    /// Changes screens after the event under way, or after the effect that is playing. Of several changes
    /// that are waiting, the last is made.
    void gotoScene(std::string name, SceneMaker make, SceneTransition transition = {});
    /// Hides and destroys the present screen at once, and forgets any change that is waiting.
    void clear();

    /// Empty when there is none. During a screen's `create` it is already the current one.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    Scene* current() const { return current_.get(); }
    bool isChanging() const { return waiting_ || effect_; }

    /// The group that holds the screens' views: the lowest child of the stage until it is moved.
    Group& sceneStage() const { return *sceneStage_; }

private:
    struct Change {
        std::string name;
        SceneMaker make;
        SceneTransition transition;
    };

    void scheduleChange();
    void beginChange();
    void enter(const Change& change);
    void playEffect(const SceneTransition& transition);
    void finishChange();
    void hideLeaving(ScenePhase phase);
    void destroyLeaving();

    Owner life_;
    Handle<Group> sceneStage_;
    Owned<Scene> current_;
    Owned<Scene> leaving_;
    std::string currentName_;
    std::string previousName_;
    std::optional<Change> waiting_;
    /// Swallows touches while an effect plays, and owns the effect's tweens.
    Handle<DisplayObject> effect_;
};

inline SceneManager& scenes() {
    return SceneManager::get();
}

}  // namespace tolvo
