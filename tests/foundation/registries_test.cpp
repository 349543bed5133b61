/*
 * Puts timers, transitions, signals and actions to work for one owner group and reads the notes
 * their callbacks leave in `heard`. Each test starts some work, lets simulated time pass with
 * sim::waitMs or sim::runFrames, and compares the notes and their order with what should have come
 * through. Most cases concern work that is paused, cancelled, replaced or orphaned half-way, often
 * from inside one of its own callbacks, where a registry is changed while it is busy.
 */
#include <gmock/gmock.h>

#include "foundation/game/action_manager.h"
#include "foundation/helpers/show_hide.h"
#include "foundation/registries/signal.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using testing::ElementsAre;

struct RegistriesTest : FoundationTest {
    Callback noting(const std::string& what) {
        // The text is copied into the callback because the callback may run long after the
        // argument is gone.
        return [this, what] { heard.push_back(what); };
    }

    // Members are constructed in the order they are declared, so `owner` has to stand before the
    // four registries built on it. `object` is separate so that it can outlive their owner.
    Group& owner = stage().add<Group>();
    Group& object = stage().add<Group>();
    TimerManager timerMgr{owner};
    TransitionManager transMgr{owner};
    Signals signals{owner};
    ActionManager actions{owner};
    std::vector<std::string> heard;
};

TEST_F(RegistriesTest, APauseKeepsTheTimeLeftHoweverOftenItIsAskedFor) {
    timerMgr.setTimeout(200, noting("timer"));
    transMgr.add(object, {.time = 200, .x = 100});
    sim::waitMs(100);
    timerMgr.pauseAll();
    EXPECT_TRUE(transMgr.pauseAll());
    sim::waitMs(500);
    // The second pause comes 500 ms after the first and must not count that time as run. Nothing
    // is running any more, which is why the transitions answer false.
    timerMgr.pauseAll();
    EXPECT_FALSE(transMgr.pauseAll());
    EXPECT_NEAR(object.x(), 50, 1e-6);

    timerMgr.resumeAll();
    EXPECT_TRUE(transMgr.resumeAll());
    // This makes 100 + 80 = 180 of the 200 ms, so the timer may not have fired yet. Had the pause
    // lost the time left, the next frame would not bring the end.
    sim::waitMs(80);
    EXPECT_TRUE(heard.empty());
    sim::runFrames(1);
    EXPECT_THAT(heard, ElementsAre("timer"));
    EXPECT_EQ(object.x(), 100);
}

TEST_F(RegistriesTest, WorkEndsWithTheRegistrysOwnerOrWithItsSubject) {
    auto& subject = stage().add<Group>();
    timerMgr.setInterval(subject, 10, noting("subject gone"));
    // The interval belongs to `subject`, so it has to stop here although the owner of the timers
    // is still on the stage.
    subject.removeSelf();
    sim::runFrames(2);

    timerMgr.setInterval(object, 10, noting("owner gone"));
    transMgr.add(object, {.time = 50, .x = 1, .onComplete = noting("tween")});
    signals.registerHandler(
        "go", [&](const SignalData&) { heard.emplace_back("signal"); }, object);
    actions.setNextAction(kSysDelay, {.time = 10, .onAfter = noting("action")});
    // `object` stays on the stage, so it is the owner's removal alone that has to end the
    // interval, the tween, the handler and the delay.
    owner.removeSelf();
    signals.emit("go");
    sim::waitMs(100);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(timers().activeCount(), 0);
}

TEST_F(RegistriesTest, APeriodicCheckActsOnce) {
    int asked = 0;
    // A 50 ms check left running would be asked about ten times in 500 ms. The third answer is the
    // first true one, and it both ends the check and calls back.
    timerMgr.peroidCheck(
        50, [&] { return ++asked >= 3; }, noting("done"));
    sim::waitMs(500);
    EXPECT_EQ(asked, 3);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(RegistriesTest, ATweenStartedAfterACancelInsideACompletionIsStillKept) {
    EXPECT_FALSE(transMgr.cancelAll());
    transMgr.add(object, {.time = 50, .x = 1, .onComplete = [&] {
                              transMgr.cancelAll();
                              // The new tween is added for the same object while the completion of
                              // the old one is still being handled. Clearing away the old one must
                              // not take the new one along, or cancelAll could no longer stop it.
                              transMgr.add(object, {.y = 100, .onComplete = noting("outlived")});
                          }});
    sim::waitMs(100);
    EXPECT_EQ(transMgr.goingOn(), 1);
    EXPECT_TRUE(transMgr.cancelAll());
    sim::waitMs(1000);
    EXPECT_TRUE(heard.empty());
}

TEST_F(RegistriesTest, ASlideRunsOnlyWhenItChangesDirectionAndReplacesOnlyItsRegistrysTweens) {
    // This turn is started outside `transMgr`, so reversing the slide must leave it running to 90.
    tweens().to(object, {.time = 300, .rotation = 90});
    EXPECT_TRUE(objectTransOut(object, {.transMgr = &transMgr, .x = -100, .onComplete = noting("out")}));
    // The object is already on its way out, so a second request is refused and x = -500 never
    // becomes its target. The slide back in then replaces the first one, whose "out" is not
    // called.
    EXPECT_FALSE(objectTransOut(object, {.x = -500}));
    EXPECT_TRUE(objectTransIn(object, {.transMgr = &transMgr, .x = 100, .onComplete = noting("in")}));
    sim::waitMs(300);
    EXPECT_EQ(object.x(), 100);
    EXPECT_EQ(object.rotation(), 90);
    EXPECT_THAT(heard, ElementsAre("in"));
}

TEST_F(RegistriesTest, StaggeredObjectsComeUpOneByOneUntilTheTimersAreCancelled) {
    delayLoad(timerMgr, transMgr, std::vector<ObjectMaker>(5, [&]() -> DisplayObject& { return object.add<Group>(); }));
    sim::waitMs(100);
    ASSERT_EQ(object.numChildren(), 2);
    EXPECT_NEAR(object.child(0).alpha(), 0.5, 1e-6);
    // Two of the five objects exist and the first is half faded in. The other three still wait for
    // timers, so cancelling those keeps them from being made.
    timerMgr.cancelAll();
    sim::waitMs(500);
    EXPECT_EQ(object.numChildren(), 2);
}

TEST_F(RegistriesTest, SignalsSurviveHandlersThatEmitAndClear) {
    signals.registerOnce("hit", [&](const SignalData& data) {
        heard.push_back(std::get<std::string>(data.extension.at("by")));
        // The handler emits its own signal. It must be unregistered before it is called, or this
        // line would call it again without end.
        signals.emit("hit", data);
    });
    signals.emit_pattern([](const std::string& name) { return name.starts_with("h"); }, {.extension = {{"by", "car"}}});
    EXPECT_FALSE(signals.hasRegistered("hit"));

    // Clearing in the middle of an emit also silences handlers that are still waiting their turn,
    // so "cleared" is not noted.
    signals.registerHandler("exit", [&](const SignalData&) { signals.clear_all(); });
    signals.registerHandler("exit", [&](const SignalData&) { heard.emplace_back("cleared"); });
    signals.emit("exit");
    EXPECT_THAT(heard, ElementsAre("car"));
}

TEST_F(RegistriesTest, OfDelaysThatStopEachOtherOnlyTheLastCallsBack) {
    for (const char* tap : {"first", "second", "third"}) {
        // The delays start at 0, 150 and 300 ms, and each is stopped 50 ms before its end. The
        // third is due at 500 ms, the moment the last wait reaches.
        actions.setNextAction(kSysDelay, {.time = 200, .onAfter = noting(tap)}, kStopSysDelay);
        sim::waitMs(150);
    }
    EXPECT_TRUE(heard.empty());
    sim::waitMs(50);
    EXPECT_THAT(heard, ElementsAre("third"));
    EXPECT_EQ(actions.size(), 0);
}

TEST_F(RegistriesTest, AnActionInterruptedFromItsOwnCallbackDoesNotEndTheNext) {
    const auto again = [&] {
        // This runs inside the callback of the first delay, at 100 ms. When the first delay then
        // winds up, it must not finish its replacement, which is due at 200 ms.
        actions.setNextAction(kSysDelay, {.time = 100, .onAfter = noting("next")}, kStopSysDelay);
    };
    actions.setNextAction(kSysDelay, {.time = 100, .onAfter = again});
    sim::waitMs(150);
    EXPECT_EQ(actions.size(), 1);
    sim::waitMs(50);
    EXPECT_THAT(heard, ElementsAre("next"));
}

TEST_F(RegistriesTest, QueuingDropsWhatNeedNotHappenAndInterruptsEachActionOnce) {
    const auto step = [&](const char* what) { return [this, what](Action&) { heard.emplace_back(what); }; };
    const auto noteReason = [&](Action&, std::string_view reason) { heard.push_back(fmt::format("stop {}", reason)); };
    actions.registerAction<Action>("sys.empty");
    actions.setNextAction("sys.empty", {.onInterrupt = noteReason});
    actions.setNextAction(kSysInterruptable, {.mainFunc = step("never"), .onRemove = step("dropped")}, "a");
    // The waiting action need not happen, so it is dropped without running. The running one was
    // already told to stop for "a" and does not hear "b" as well.
    actions.setNextAction("sys.empty", {.mustHappen = true}, "b");
    actions.setNextAction(kSysUninterruptable, {.onExecute = step("last"), .destroyFunc = step("cleaned")});
    EXPECT_THAT(heard, ElementsAre("stop a", "dropped"));

    actions.finishAction();
    EXPECT_THAT(heard, ElementsAre("stop a", "dropped", "last", "cleaned"));
    EXPECT_THROW(actions.setNextAction("unknown"), Error);
}

TEST_F(RegistriesTest, ADelayIgnoresOtherReasonsButNotItsManagersRemoval) {
    actions.setNextAction(kSysDelay, {.time = 100, .onAfter = noting("first")});
    // The reason "other" does not cut the first delay short: it ends at 100 ms and only then does
    // the second begin. Removing the manager at 150 ms does stop the second.
    actions.setNextAction(kSysDelay, {.time = 100, .onBefore = noting("second"), .onAfter = noting("never")}, "other");
    sim::waitMs(150);
    actions.removeSelf();
    sim::waitMs(200);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace tolvo
