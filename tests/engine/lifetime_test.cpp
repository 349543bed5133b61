/*
 * Removes objects, owners and events from inside the callbacks that they cause, and checks that
 * nothing runs for them afterwards. Where leftovers could hide, the engine's counts are taken
 * before and must be the same at the end. Simulated frames and taps make the timers, tweens and
 * requests fire.
 */
#include <gmock/gmock.h>

#include "engine/core/event_loop.h"
#include "engine/display/display.h"
#include "engine/http/http.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using LifetimeTest = EngineTest;

constexpr Vec2 kSpot{500, 500};

TEST_F(LifetimeTest, AnObjectOrItsParentMayBeRemovedInsideAnyOfItsCallbacks) {
    using Start = std::function<void(DisplayObject&, const Callback&)>;
    // Each entry hooks the same act to another source of callbacks, so that one set of checks
    // serves them all.
    const std::vector<Start> starts{
        [](DisplayObject& object, const Callback& act) {
            object.touch.listen(object, [act](const TouchEvent&) { return act(), false; });
        },
        [](DisplayObject& object, const Callback& act) { timers().every(object, 1, act); },
        [](DisplayObject& object, const Callback& act) { gameClock().enterFrame.listen(object, act); },
        [](DisplayObject& object, const Callback& act) { tweens().to(object, {.x = 9, .onStart = act}); },
        [](DisplayObject& object, const Callback& act) { tweens().to(object, {.time = 1, .onComplete = act}); },
        // A request to no address is refused, and answered in the next frame.
        [](DisplayObject& object, const Callback& act) {
            http().request(object, {}, [act](const HttpResponse&) { act(); });
        },
    };
    const EngineCounts before = engine().counts();
    for (const bool removesParent : {false, true}) {
        for (const Start& start : starts) {
            const Handle<Group> parent = display::newGroup(stage());
            Rect& object = display::newRect(*parent, kSpot, {100, 100});
            const Handle<Rect> handle = object;
            int calls = 0;
            const Callback act = [&] {
                // After the removal the object is used once more, so its memory must last until
                // the callback returns.
                removesParent ? parent->removeSelf() : object.removeSelf();
                object.setX(++calls);
            };
            start(object, act);
            // The second start shows that a callback already waiting is dropped once the first has
            // removed its object: calls stays at 1.
            start(object, act);
            sim::tap(kSpot);

            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(handle);
            EXPECT_THROW(handle->x(), Error);
            // Clears the group when only the object was removed; otherwise the handle is already
            // empty, which this call accepts.
            removeObject(parent);
            EXPECT_EQ(engine().counts(), before);
        }
    }
}

TEST_F(LifetimeTest, RemovalRunsEveryHookAndThenEveryFinalizeOnce) {
    Group& outer = display::newGroup(stage());
    Group& inner = display::newGroup(outer);
    const Handle<Group> rescued = display::newGroup(outer);
    std::vector<std::string> log;
    for (auto [object, name] : {std::pair{&outer, "outer"}, {&inner, "inner"}}) {
        object->removing.listen(*object, [&log, name = name] { log.push_back(fmt::format("hook {}", name)); });
        object->finalize.listen(*object, [&log, name = name] { log.push_back(fmt::format("finalize {}", name)); });
    }
    // Removing an object whose removal is under way must add no second round of hooks, and a child
    // moved out at this point is spared.
    inner.removing.listen(inner, [&] {
        outer.removeSelf();
        inner.removeSelf();
        stage().insert(*rescued);
    });

    outer.removeSelf();

    EXPECT_THAT(log, ElementsAre("hook outer", "hook inner", "finalize outer", "finalize inner"));
    EXPECT_EQ(rescued->parent(), &stage());
}

TEST_F(LifetimeTest, AMemberAndAnAttachmentEndWithTheirOwnerBeforeItIsFreed) {
    struct Manager : Owner {
        Owner member{lifetime()};
    };
    Owned<Manager> manager = makeOwned<Manager>();
    const Handle<Owner> attachment = manager->attach<Owner>();
    int ticks = 0;
    // Frees the owner of the very timer that is running; the two due at 2 belong to its member and
    // its attachment and must go with it.
    timers().after(*manager, 1, [&] { manager.reset(); });
    timers().after(manager->member, 2, [&] { ++ticks; });
    timers().after(*attachment, 2, [&] { ++ticks; });

    sim::runFrames(2);

    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(attachment);
}

TEST_F(LifetimeTest, ADispatchSurvivesChangesToItsListAndErrorsInIt) {
    Owner owner;
    auto event = std::make_unique<Event<>>();
    std::string log;
    std::vector<std::string> reports;
    eventLoop().unhandledError.listen(owner, [&](const UnhandledError& error) { reports.push_back(error.message); });
    Connection second;
    // Of the six listeners only the third writes to the log: the second is disconnected, the late
    // one joins during the dispatch, and the orphan comes after the end of the event itself. The
    // error is reported and does not stop the dispatch.
    event->listen(owner, [&] {
        second.disconnect();
        event->listen(owner, [&] { log += "late "; });
        throwError("oops");
    });
    second = event->listen(owner, [&] { log += "second "; });
    event->listen(owner, [&] { log += "third "; });
    event->listen(owner, [&] { event.reset(); });
    event->listen(owner, [&] { log += "orphan "; });

    event->emit();

    expectErrors(1);
    EXPECT_EQ(log, "third ");
    EXPECT_THAT(reports, ElementsAre("oops"));
}

TEST_F(LifetimeTest, AGroupWhoseConstructorThrowsLeavesNothingBehind) {
    struct Broken : Group {
        // The child and its timer exist by the time of the throw. Broken's own destructor does not
        // run then, so the cleanup rests on its Group base.
        Broken() {
            timers().every(display::newRect(*this, {}, {10, 10}), 1, [] { FAIL(); });
            throwError("no such picture");
        }
    };
    const EngineCounts before = engine().counts();
    EXPECT_THROW(stage().add<Broken>(), Error);
    sim::runFrames(2);
    EXPECT_EQ(engine().counts(), before);
}

}  // namespace
}  // namespace tolvo
