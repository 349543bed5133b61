/*
 * Switches between scenes that write each of their callbacks to a shared string, and compares that
 * string with the expected order. Each test starts with scene "a" on show and an empty log; `go`
 * asks for a change, and running frames or waiting carries it out.
 */
#include "engine/screens/scene_manager.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

class LoggingScene : public Scene {
public:
    LoggingScene(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}

private:
    void create() override {
        note("create<" + scenes().previousName());
        // Covers 400 to 600 both ways, so a tap at (500, 500) would log "touched" if it got
        // through.
        display::newRect(view(), {500, 500}, {200, 200}).touch.listen(*this, [this](const TouchEvent&) {
            note("touched");
            return true;
        });
    }
    void show(ScenePhase phase) override { note(phase == ScenePhase::Will ? "willShow" : "didShow"); }
    void hide(ScenePhase phase) override { note(phase == ScenePhase::Will ? "willHide" : "didHide"); }
    void destroy() override { note("destroy"); }
    void note(const std::string& what) { log_ += fmt::format("{}.{} ", name_, what); }

    std::string name_;
    std::string& log_;
};

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        go("a");
        sim::runFrames(1);
        log.clear();
    }
    // Scenes log their `destroy` into `log`, a member that goes before the base class ends the
    // engine, so they must be cleared while it still exists.
    ~SceneManagerTest() override { scenes().clear(); }

    void go(const std::string& name, SceneTransition transition = {}) {
        // The name is captured by copy because the scene may be made after `go` has returned.
        scenes().gotoScene(
            name, [=, this] { return makeOwned<LoggingScene>(name, log); }, transition);
    }

    std::string log;
};

TEST_F(SceneManagerTest, AChangeRunsInOrderRightAfterTheEventThatAskedForIt) {
    timers().after(stage(), 1, [this] {
        go("b");
        log += "asked ";
    });
    // Belongs to scene "a" and is due just after the first timer; the change runs between the two
    // and must take this timer with it.
    timers().after(*scenes().current(), 2, [] { FAIL() << "a timer of the screen that was left"; });
    sim::runFrames(1);
    EXPECT_EQ(log, "asked a.willHide b.create<a b.willShow a.didHide b.didShow a.destroy ");
}

TEST_F(SceneManagerTest, AScreenThatFollowsItselfIsDestroyedFirst) {
    // Equal counts afterwards show that the old scene left no objects, timers or listeners behind.
    const EngineCounts before = engine().counts();
    go("a");
    sim::runFrames(1);
    EXPECT_EQ(log, "a.willHide a.didHide a.destroy a.create<a a.willShow a.didShow ");
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(SceneManagerTest, AnEffectTakesEveryTouchAndHoldsBackTheNextChange) {
    for (const SceneEffect effect :
         {SceneEffect::Fade, SceneEffect::FromRight, SceneEffect::FromLeft, SceneEffect::SlideRight}) {
        go("b", {effect, 300});
        sim::waitMs(250);
        // Asked for 250 ms into an effect of 300, so it has to wait; the log below shows neither
        // this change nor the tap.
        go("a");
        sim::tap({500, 500});
        EXPECT_EQ(std::exchange(log, ""), "a.willHide b.create<a b.willShow ");
        // At 350 ms the effect is over. The waiting change then runs without an effect and ends on
        // "a", where the next round begins.
        sim::waitMs(100);
        EXPECT_EQ(std::exchange(log, ""),
                  "a.didHide b.didShow a.destroy b.willHide a.create<b a.willShow b.didHide a.didShow b.destroy ");
    }
}

}  // namespace
}  // namespace tolvo
