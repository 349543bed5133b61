/*
 * Ticks small behaviour trees and checks the status of each tick against the functions that were
 * called. A TreeWalker joins a name, a display object and a tree of nodes; its Tick() runs the
 * tree and hands object, walker and extra values to the functions. Most actions come from
 * noting(), which records its name in `heard`, so order and omissions can be read there. Timed
 * nodes follow the game's clock, and tickUntilDone() moves it one frame after each tick.
 */
#include "devtools/ai/cotree2.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools::cotree2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// As the test of a timed node this leaves the time limit as the only way for its waiting to end.
const TestFunction kNever = [](DisplayObject&, TreeWalker&, const Args&) { return false; };
const TestFunction kAlways = [](DisplayObject&, TreeWalker&, const Args&) { return true; };

struct CotreeTest : FoundationTest {
    /// An action that notes its name and answers `status`.
    ActionFunction noting(std::string name, Status status = Status::Success) {
        // The name is moved into the function, but `heard` is reached through `this`, so the
        // action must not be ticked after the fixture is gone.
        return [this, name = std::move(name), status](DisplayObject&, TreeWalker&, const Args&) {
            heard.push_back(name);
            return status;
        };
    }

    /// Ticks once a frame until the tree is done, and gives the statuses.
    std::vector<Status> tickUntilDone(TreeWalker& walker, int limit = 1000) {
        std::vector<Status> statuses;
        do {
            statuses.push_back(walker.Tick());
            // A frame runs after the last tick too, so the time spent is one frame for every
            // status in the list. The limit ends a tree that keeps running, and its last status is
            // then still Running.
            sim::runFrames(1);
        } while (statuses.back() == Status::Running && --limit > 0);
        return statuses;
    }

    static long runningTicks(const std::vector<Status>& statuses) {
        return std::count(statuses.begin(), statuses.end(), Status::Running);
    }

    Group& character = display::newGroup(stage());
    std::vector<std::string> heard;
};

TEST_F(CotreeTest, SleepWaitAndRepeatUntilKeepTimeOnTheGamesClock) {
    TreeWalker sleeper("sleeper", character, Sleep(500));
    const double start = gameClock().now();
    std::vector<Status> statuses = tickUntilDone(sleeper);
    EXPECT_EQ(statuses.back(), Status::Success);
    // 500 ms is 30 frames of 1000 / 60 ms. The 31st tick succeeds and is followed by a frame of
    // its own, hence the extra kFrameMs below.
    EXPECT_EQ(runningTicks(statuses), 30);  // one a frame, for the 500 ms
    EXPECT_NEAR(gameClock().now() - start, 500 + kFrameMs, 1e-6);

    TreeWalker waiter("waiter", character, make<Wait>(kNever, noting("child"), 200));
    statuses = tickUntilDone(waiter);
    EXPECT_EQ(statuses.back(), Status::Failure);
    // 200 ms is 12 frames. When time runs out Wait fails and WaitContinue succeeds, and neither
    // runs its child.
    EXPECT_EQ(runningTicks(statuses), 12);
    TreeWalker patient("patient", character, make<WaitContinue>(kNever, noting("child"), 200));
    EXPECT_EQ(tickUntilDone(patient).back(), Status::Success);
    EXPECT_TRUE(heard.empty());

    // A Wait runs its child as soon as its test holds.
    int asked = 0;
    // Counts its own calls in `asked`, which has to go back to 0 before the function is used in
    // another tree.
    const TestFunction third = [&](DisplayObject&, TreeWalker&, const Args&) { return ++asked >= 3; };
    TreeWalker ready("ready", character, make<Wait>(third, noting("child", Status::Failure), 1000));
    statuses = tickUntilDone(ready);
    // The third question is answered yes, the child runs in that same tick, and its Failure
    // becomes the answer of the Wait.
    EXPECT_THAT(statuses, ElementsAre(Status::Running, Status::Running, Status::Failure));
    EXPECT_THAT(heard, ElementsAre("child"));

    // RepeatUntil: at once when its test already holds, and otherwise the child once a tick until it does.
    heard.clear();
    TreeWalker done("done", character, make<RepeatUntil>(kAlways, noting("child"), 1000));
    EXPECT_THAT(tickUntilDone(done), ElementsAre(Status::Success));
    EXPECT_TRUE(heard.empty());
    asked = 0;
    TreeWalker repeating("repeating", character, make<RepeatUntil>(third, noting("child"), 1000));
    EXPECT_EQ(tickUntilDone(repeating).back(), Status::Success);
    // The test is asked before the child: no, child; no, child; yes. Three questions therefore
    // make two runs.
    EXPECT_THAT(heard, ElementsAre("child", "child"));
    TreeWalker late("late", character, make<RepeatUntil>(kNever, noting("child"), 100));
    // Running out of time is a failure here.
    EXPECT_EQ(tickUntilDone(late).back(), Status::Failure);
    TreeWalker failing("failing", character, make<RepeatUntil>(kNever, noting("fails", Status::Failure), 1000));
    // A failing child ends the repeating at once, long before the 1000 ms.
    EXPECT_THAT(tickUntilDone(failing), ElementsAre(Status::Failure));
}

TEST_F(CotreeTest, ContainersWaitForARunningChildAndGoOnFromIt) {
    int ticks = 0;
    const ActionFunction threeTicks = [&](DisplayObject&, TreeWalker&, const Args&) {
        heard.push_back("walk");
        // The count goes on from run to run, so every third call succeeds.
        return ++ticks % 3 == 0 ? Status::Success : Status::Running;
    };
    auto sequence = make<Sequence>();
    static_cast<Sequence&>(*sequence).Add(threeTicks).Add(noting("arrive"));
    TreeWalker walker("walker", character, std::move(sequence));
    // The sequence stays at "walk" while it is running and does not begin again. "arrive" follows
    // in the tick in which "walk" succeeds, so three ticks make four calls.
    EXPECT_THAT(tickUntilDone(walker), ElementsAre(Status::Running, Status::Running, Status::Success));
    EXPECT_THAT(heard, ElementsAre("walk", "walk", "walk", "arrive"));

    // The next tick runs the whole tree again from its first node.
    heard.clear();
    walker.Tick();
    EXPECT_THAT(heard, ElementsAre("walk"));

    heard.clear();
    std::vector<NodePtr> options;
    options.push_back(make<Action>(noting("no", Status::Failure)));
    options.push_back(make<Action>(noting("yes")));
    options.push_back(make<Action>(noting("never")));
    TreeWalker chooser("chooser", character, make<PrioritySelector>(std::move(options)));
    EXPECT_THAT(tickUntilDone(chooser), ElementsAre(Status::Success));
    // The first child to succeed decides, and those after it are not asked.
    EXPECT_THAT(heard, ElementsAre("no", "yes"));

    heard.clear();
    // With no test given the action simply runs.
    TreeWalker guarded("guarded", character, SimpleSequence({}, make<Action>(noting("go"))));
    EXPECT_EQ(guarded.Tick(), Status::Success);
    TreeWalker filtered("filtered", character, make<Filter>(kNever, noting("go")));
    EXPECT_EQ(filtered.Tick(), Status::Failure);
    TreeWalker optional("optional", character, make<DecoratorContinue>(kNever, noting("go")));
    // A test that fails makes Filter fail but lets DecoratorContinue succeed, so a sequence could
    // go on past it. The child is skipped in both, and the single "go" is from the guarded tree.
    EXPECT_EQ(optional.Tick(), Status::Success);
    EXPECT_THAT(heard, ElementsAre("go"));
}

TEST_F(CotreeTest, AnErrorFailsItsNodeSoASequenceStops) {
    const ActionFunction broken = [](DisplayObject&, TreeWalker&, const Args&) -> Status {
        throwError("the path is blocked");
    };
    auto sequence = make<Sequence>();
    static_cast<Sequence&>(*sequence).Add(broken).Add(noting("after"));
    TreeWalker walker("walker", character, std::move(sequence));
    // The error does not leave Tick(): it becomes the status of the node that threw, and the
    // sequence treats it like any other failure.
    EXPECT_EQ(walker.Tick(), Status::Failure);
    EXPECT_TRUE(heard.empty());
    const auto& children = static_cast<const Container&>(walker.logic()).children();
    EXPECT_EQ(children.front()->lastStatus(), Status::Failure);
}

TEST_F(CotreeTest, AStateActionLastsUntilAnotherActionRunsAndEachWalkerHasItsOwn) {
    // A name that was not called reads as 0, so the checks need no entries made beforehand.
    std::map<std::string, int> calls;
    // Makes a table whose functions count their calls under `name`. `calls` is held by reference
    // and has to outlive the walkers, while the name is copied into each function.
    const auto table = [&](const std::string& name) {
        return StateActionTable{
            .OnTick =
                [&calls, name](DisplayObject&, TreeWalker&, const Args&) {
                    ++calls[name + " tick"];
                    return Status::Running;
                },
            .OnStart = [&calls, name](DisplayObject&, TreeWalker&,
                                      const Args&) { return ++calls[name + " start"], true; },
            .OnExit = [&calls, name](DisplayObject&, TreeWalker&,
                                     const Args&) { return ++calls[name + " exit"], true; },
            .OnDestroy = [&calls, name](DisplayObject&, TreeWalker&) { ++calls[name + " destroy"]; }};
    };
    Group& other = display::newGroup(stage());
    TreeWalker grazing("grazing", character, make<StateAction>(table("graze")));
    TreeWalker flying("flying", other, make<StateAction>(table("fly")));
    // The walkers take turns, yet each start is counted once: the current state action is kept by
    // the walker, and the other walker's ticks do not end it.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(grazing.Tick(), Status::Running);
        EXPECT_EQ(flying.Tick(), Status::Running);
    }
    EXPECT_EQ(calls["graze start"], 1);
    EXPECT_EQ(calls["graze tick"], 3);
    EXPECT_EQ(calls["fly start"], 1);
    EXPECT_EQ(calls["graze exit"] + calls["fly exit"], 0);
    ASSERT_NE(grazing.currentStateAction(), nullptr);

    // A plain action ends the walker's state action.
    auto sequence = make<Sequence>();
    static_cast<Sequence&>(*sequence).Add(make<StateAction>(table("look"))).Add(noting("plain"));
    TreeWalker looking("looking", character, std::move(sequence));
    // "look" answers Running, so the sequence stays on it, and it is Destroy() that ends the state
    // action and clears it from the walker.
    looking.Tick();
    EXPECT_EQ(calls["look start"], 1);
    looking.Destroy();
    EXPECT_EQ(calls["look destroy"], 1);
    EXPECT_EQ(looking.currentStateAction(), nullptr);
    flying.Destroy();
    EXPECT_EQ(calls["fly destroy"], 1);

    StateActionTable refusing = table("refuse");
    refusing.OnStart = kNever;
    TreeWalker stubborn("stubborn", character, make<StateAction>(refusing));
    // OnStart answers false, so the tick fails without reaching OnTick. The action is current all
    // the same, which is why the second tick goes straight to OnTick and counts 1.
    EXPECT_EQ(stubborn.Tick(), Status::Failure);
    EXPECT_EQ(stubborn.Tick(), Status::Running);  // still current: no second start
    EXPECT_EQ(calls["refuse tick"], 1);

    // A table without functions is refused when the node is made, not at its first tick.
    EXPECT_THROW(StateAction(StateActionTable{}), Error);
}

TEST_F(CotreeTest, ARandomSelectorShufflesItsChildrenForGood) {
    std::vector<NodePtr> children;
    // All five fail, so the selector has to ask every one of them and `heard` shows the whole
    // order of a run.
    for (const char* name : {"a", "b", "c", "d", "e"}) children.push_back(make<Action>(noting(name, Status::Failure)));
    auto selector = make<RandomSelector>(std::move(children));
    // Taken before the selector is handed to the walker; the node itself stays where it is, so the
    // reference remains good.
    const auto& kept = static_cast<const Container&>(*selector).children();
    TreeWalker walker("walker", character, std::move(selector));
    std::set<std::vector<std::string>> orders;
    for (int run = 0; run < 6; ++run) {
        heard.clear();
        EXPECT_EQ(walker.Tick(), Status::Failure);
        ASSERT_EQ(heard.size(), 5U);
        orders.insert(heard);
        // The list itself is in the order of the last run.
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->lastStatus(), Status::Failure);
    }
    // If all 120 orders are equally likely, six equal runs have a chance of (1/120)^5, about 4 in
    // 100 billion.
    EXPECT_GT(orders.size(), 1U);
}

TEST_F(CotreeTest, NodesGetTheirExtraValuesAndNamedFunctionsComeFromTheRegistry) {
    FunctionRegistry registry;
    std::vector<Args> seen;
    registry.registerAction("say", [&](DisplayObject& object, TreeWalker& walker, const Args& args) {
        EXPECT_EQ(&object, &character);
        EXPECT_EQ(walker.name(), "talker");
        seen.push_back(args);
        return Status::Success;
    });
    registry.registerTest("hears", [&](DisplayObject&, TreeWalker&, const Args& args) {
        seen.push_back(args);
        return true;
    });
    auto sequence = make<Sequence>();
    static_cast<Sequence&>(*sequence)
        .Add(make<Condition>(registry, "hears", Args{"x", "y", "z"}))
        .Add(make<Action>(registry, "say", Args{"hello", "there"}));
    TreeWalker talker("talker", character, std::move(sequence));
    EXPECT_EQ(talker.Tick(), Status::Success);
    // A condition gets all its extra values, an action only the first: "there" does not arrive.
    EXPECT_THAT(seen, ElementsAre(Args{"x", "y", "z"}, Args{"hello"}));

    try {
        // Names are looked up when the node is made, so an unknown one is refused before any tree
        // runs, and the error quotes it.
        Action(registry, "os.execute('rm')");
        ADD_FAILURE() << "an unknown function was taken";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"os.execute('rm')\""));
    }
    // Tests and actions are registered apart: "say" is known, but not as a test.
    EXPECT_THROW(Condition(registry, "say"), Error);

    talker.SendAbortSignal();
    EXPECT_TRUE(talker.FetchAbortSignal());
    // Fetching the signal also clears it, so one signal is seen once.
    EXPECT_FALSE(talker.FetchAbortSignal());
}

}  // namespace
}  // namespace tolvo::devtools::cotree2
