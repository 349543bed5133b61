/*
 * Checks the order of a state machine's hooks and what its events return in each situation.
 * Recording states write their hooks into a string shared with the fixture, where the change
 * listener adds its own notes. A plain state is left at once, whereas an async one holds the
 * change back until it is told to let go, so those tests run a few frames before they look.
 */
#include <gmock/gmock.h>

#include "figures/state/async_state.h"
#include "figures/state/base_statemachine.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo::figures {
namespace {

template <typename Base>
class NotingState : public Base {
public:
    NotingState(const std::string& name, std::string& notes) : Base(name), notes_(notes) {
        this->logger.setDebugMode(false);
    }

private:
    void note(const char* hook) { notes_ += fmt::format("{}.{} ", this->name, hook); }

    // An event that carries a refuse argument is turned down here, which the machine reports as
    // Cancelled.
    bool before(const StateEvent& event) override {
        note("before");
        return !event.args.contains("refuse");
    }
    void after(const StateEvent&) override { note("after"); }
    void enter(const StateEvent&) override { note("enter"); }
    void leave(const StateEvent&) override { note("leave"); }
    void onDestroy() override { note("destroy"); }

    std::string& notes_;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        machine.registerStateObject(makeOwned<NotingState<BaseState>>("idle", notes));
        machine.registerStateObject(makeOwned<NotingState<BaseState>>("resting", notes));
        machine.registerStateObject(makeOwned<NotingState<AsyncState>>("playing", notes));
        // An event names itself, the states it may start from and the state it leads to. idle is
        // open to any state, while rest is closed to resting itself.
        machine.addEvent({"idle", {kAnyState}, "idle"});
        machine.addEvent({"rest", {kNoState, "idle"}, "resting"});
        machine.addEvent({"play", {"idle", "resting"}, "playing"});
        machine.addChangeStateListener([this](const StateEvent& event) { notes += event.from + ">" + event.to + " "; });
    }

    AsyncState& playing() { return dynamic_cast<AsyncState&>(*machine.getStateObject("playing")); }
    std::string takeNotes() { return std::exchange(notes, {}); }

    // The states keep a reference to this string, so it is declared before the machine and
    // outlives it.
    std::string notes;
    BaseStateMachine machine;
};

TEST_F(StateMachineTest, HooksRunInOrder) {
    EXPECT_THAT(machine.states(), testing::ElementsAre("idle", "resting", "playing"));
    machine.start("resting");
    // start asks no before hook and runs no after hook, and the listener hears of the change once
    // enter is done.
    EXPECT_EQ(takeNotes(), "resting.enter none>resting ");
    EXPECT_EQ(machine.doEvent("rest"), std::nullopt);
    EXPECT_EQ(machine.doEvent("idle", {{"refuse", ""}}), StateChange::Cancelled);
    EXPECT_EQ(takeNotes(), "idle.before ");
    EXPECT_EQ(machine.doEvent("idle"), StateChange::Done);
    EXPECT_EQ(takeNotes(), "idle.before resting.leave resting.destroy idle.enter resting>idle idle.after ");
    // Already being in the target state skips leave, enter and the listener, but before and after
    // still run. The removal below adds no note because resting was destroyed when it was left.
    EXPECT_EQ(machine.doEvent("idle"), StateChange::NotNeeded);
    machine.getStateObject("resting")->removeSelf();
    EXPECT_EQ(takeNotes(), "idle.before idle.after ");
}

TEST_F(StateMachineTest, AnAsyncStateIsLeftWhenItSaysSo) {
    machine.start("playing");
    EXPECT_EQ(machine.doEvent("idle"), StateChange::Pending);
    // The state is not interruptable yet, so this has no effect and the change stays pending.
    // Meanwhile other events are turned away unless they are forced.
    playing().interrupt();
    sim::runFrames(3);
    EXPECT_EQ(machine.getState(), "playing");
    EXPECT_FALSE(machine.canDoEvent("idle"));
    EXPECT_EQ(machine.doEvent("idle"), std::nullopt);
    EXPECT_EQ(machine.doEventForce("idle"), StateChange::Pending);

    takeNotes();
    playing().setInterruptable(true);
    playing().interrupt();
    sim::runFrames(3);
    // The leave hook is missing here because it ran when the change was asked for, ahead of
    // takeNotes.
    EXPECT_EQ(takeNotes(), "playing.destroy idle.enter playing>idle idle.after ");
}

TEST_F(StateMachineTest, RemovalGivesUpAPendingChange) {
    const EngineCounts before = engine().counts();
    machine.start("playing");
    machine.doEvent("idle");
    takeNotes();
    // The second removal must do nothing, and the ok that comes too late must not bring back the
    // change that was given up.
    machine.removeSelf();
    machine.removeSelf();
    playing().ok();
    sim::runFrames(3);
    EXPECT_EQ(takeNotes(), "playing.destroy ");
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(StateMachineTest, MistakesThrow) {
    EXPECT_THROW(machine.start("flying"), Error);
    EXPECT_THROW(machine.doEvent("fly"), Error);
    // addEvent accepts a target that does not exist; start is what finds it, even when starting in
    // another state.
    machine.addEvent({"fly", {"idle"}, "flying"});
    EXPECT_THAT([&] { machine.start("idle"); }, testing::ThrowsMessage<Error>("not state with nameflying"));
}

}  // namespace
}  // namespace tolvo::figures
