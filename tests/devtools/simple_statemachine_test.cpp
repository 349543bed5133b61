/*
 * Checks that create builds a working state machine from a start state, a list of events and
 * optional handlers. An event gives its name, the states it may leave and the one it leads to; the
 * targets decide which states exist. Handlers are matched by onEnter_ or onLeave_ plus the state's
 * name, and here they write into one shared list that shows their order.
 */
#include "devtools/library/simple_statemachine.h"

#include <gmock/gmock.h>

#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools::simple_statemachine {
namespace {

using figures::BaseState;
using testing::ElementsAre;

struct SimpleStateMachineTest : FoundationTest {};

TEST_F(SimpleStateMachineTest, TheStatesAreTheTargetsAndTheirHandlersRunOnTheWay) {
    std::vector<std::string> heard;
    const auto noting = [&heard](std::string what) {
        // Holds the list by reference, so the list is declared before the machine and outlives it.
        return [&heard, what = std::move(what)](BaseState& state) { heard.push_back(what + " " + state.name); };
    };
    const Owned<figures::BaseStateMachine> machine = create(
        "sleep", {{"wake", {"sleep"}, "play"}, {"tire", {"play"}, "sleep"}},
        {{"onEnter_sleep", noting("enter")}, {"onLeave_sleep", noting("leave")}, {"onEnter_play", noting("enter")}});
    EXPECT_NE(machine->getStateObject("play"), nullptr);
    EXPECT_NE(machine->getStateObject("sleep"), nullptr);
    EXPECT_EQ(machine->getState(), "sleep");
    EXPECT_THAT(heard, ElementsAre("enter sleep"));

    ASSERT_TRUE(machine->doEvent("wake"));
    EXPECT_EQ(machine->getState(), "play");
    EXPECT_THAT(heard, ElementsAre("enter sleep", "leave sleep", "enter play"));
    EXPECT_FALSE(machine->doEvent("wake"));  // not from "play"

    // Without handlers the states still change.
    const Owned<figures::BaseStateMachine> quiet = create("a", {{"go", {"a"}, "b"}, {"back", {"b"}, "a"}});
    ASSERT_TRUE(quiet->doEvent("go"));
    EXPECT_EQ(quiet->getState(), "b");
}

TEST_F(SimpleStateMachineTest, AStateThatNoEventLeadsToStopsTheStart) {
    // "a" is a target, but "nowhere" stands only as a source.
    EXPECT_THROW(create("a", {{"go", {"nowhere"}, "a"}}), Error);
    // Here the start state itself is no event's target.
    EXPECT_THROW(create("elsewhere", {{"go", {"a"}, "a"}}), Error);
}

}  // namespace
}  // namespace tolvo::devtools::simple_statemachine
