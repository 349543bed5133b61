#pragma once

#include <vector>

#include "engine/device/device.h"
#include "engine/display/group.h"
#include "figures/game/game_context.h"
#include "figures/game/game_info.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::figures {

/// Where a game is played.
struct GameHost {
    /// It owns the game.
    ui::MyScene& scene;
    /// What the game draws in.
    Handle<Group> parent;
    GameInfo info;
    /// A key of the course table, or empty.
    std::string courseName;
};

/// A game inside a screen: made, created, started, paused and resumed any number of times, and ended by `exit`,
/// which its host must call. After that every operation does nothing. A subclass fills in the hooks.
class BaseGame : public Owner {
public:
    /// Loads the game's sounds. A subclass with a context of its own kind passes that in.
    explicit BaseGame(GameHost host, Owned<GameContext> context = makeOwned<GameContext>());

    ui::MyScene& scene() const { return host_.scene; }
    Group& parent() const { return *host_.parent; }
    const GameInfo& info() const { return host_.info; }
    const std::string& courseName() const { return host_.courseName; }
    /// Null without a course.
    const ui::CourseEntry* course() const { return ui::course::find(host_.courseName); }
    /// Throws after `exit`.
    GameContext& context() const { return *Handle<GameContext>(context_.get()); }

    bool isPaused() const { return isPaused_; }
    bool hasExited() const { return hasExited_; }
    bool hasRole() const { return !roles.empty(); }

    void create();
    /// From here on the game hears the application's suspend and resume.
    void start();
    void pause();
    void resume();
    void reset();
    void exit();

    void system(ApplicationEvent event);
    void addSystemEvent();
    void removeSystemEvent() { systemEvents_.disconnect(); }

protected:
    /// These two run before the context's signal.
    virtual void onCreate() {}
    virtual void onStart() {}
    /// These three run after the context has paused, resumed or been emptied.
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onExit() {}
    virtual void onReset() {}
    virtual void onRoleCreated(DisplayObject& /*role*/) {}
    virtual void onSystemSuspend();
    virtual void onSystemResume() { resume(); }

    std::vector<Handle<DisplayObject>> roles;

private:
    GameHost host_;
    Owned<GameContext> context_;
    Connection systemEvents_;
    bool isPaused_ = false;
    bool hasExited_ = false;
};

}  // namespace tolvo::figures
