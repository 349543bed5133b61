/*
 * Drives fingers and the window's mouse through the simulator and checks who hears each touch, in
 * which order and with what place and time. Listeners append their name and a letter for the phase
 * to one shared log, and the latest event is kept beside it, so a test can compare a whole
 * exchange as a single string. A global listener that handles nothing shows which touches got past
 * the objects. Some tests queue touches directly or push SDL events, to control what falls into
 * one frame.
 */
#include "engine/input/touches.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/loop/window_events.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

constexpr Vec2 kSpot{500, 500};
constexpr Vec2 kFarAway{1500, 1500};

class TouchesTest : public EngineTest {
protected:
    TouchesTest() { touches().touch.listen(owner, logAs("global", false)); }

    // Makes a listener that writes "name:phase " and answers `handles`; true keeps the event from
    // going on to others.
    InputEvent<const TouchEvent&>::Listener logAs(const std::string& name, bool handles) {
        return [=, this](const TouchEvent& event) {
            // The phase's number picks its letter, so the string must keep the order of the
            // phases: began, moved, ended and, as on a suspension, cancelled.
            log += fmt::format("{}:{} ", name, "bmec"[static_cast<int>(event.phase)]);
            last = event;
            return handles;
        };
    }

    // The rectangle covers 400 to 600 both ways in its parent, which the points touched by the
    // tests rely on.
    Rect& listeningRect(Group& parent, const std::string& name, bool handles = false) {
        Rect& rect = display::newRect(parent, kSpot, {200, 200});
        rect.touch.listen(rect, logAs(name, handles));
        return rect;
    }

    std::string heardOnTouching(Vec2 point) {
        log.clear();
        sim::down(point);
        // Copied before the finger lifts, so that the result holds only what the press caused.
        const std::string heard = log;
        sim::up(point);
        return heard;
    }

    Owner owner;
    std::string log;
    TouchEvent last;
};

TEST_F(TouchesTest, GoesToTheTopmostThenItsAncestorsThenBeneathThenGlobal) {
    Rect& bottom = listeningRect(stage(), "bottom");
    Group& group = display::newGroup(stage());
    group.touch.listen(group, logAs("group", false));
    listeningRect(group, "lower");
    listeningRect(group, "upper");
    // On top of the others but without a listener, so it must let the touch through.
    display::newRect(stage(), kSpot, {200, 200});
    // "upper" was made last and lies over "lower". Their group hears the touch once, straight
    // after its topmost child, though both children are hit.
    EXPECT_EQ(heardOnTouching(kSpot), "upper:b group:b lower:b bottom:b global:b ");

    // A second listener on the same object: the first still writes its entry, and the answer of
    // this one stops the touch there.
    bottom.touch.listen(bottom, [](const TouchEvent&) { return true; });
    bottom.toFront();
    EXPECT_EQ(heardOnTouching(kSpot), "bottom:b ");
}

TEST_F(TouchesTest, HiddenTransparentAndClippedObjectsTakeNothing) {
    // Clips at 500, half its size from its own origin. The rectangle reaches to 600, so x = 450
    // hits it and x = 550 falls on its clipped part.
    Container& container = display::newContainer(stage(), {1000, 1000});
    Rect& rect = listeningRect(container, "rect", true);
    EXPECT_EQ(heardOnTouching({450, 450}), "rect:b ");
    EXPECT_EQ(heardOnTouching({550, 450}), "global:b ");

    rect.setAlpha(0);
    EXPECT_EQ(heardOnTouching({450, 450}), "global:b ");
    rect.isVisible = false;
    // Lets a hidden object with no alpha be touched all the same, but not when its container is
    // hidden, as the last check shows.
    rect.isHitTestable = true;
    EXPECT_EQ(heardOnTouching({450, 450}), "rect:b ");
    container.isVisible = false;
    EXPECT_EQ(heardOnTouching({450, 450}), "global:b ");
}

TEST_F(TouchesTest, AFocusFollowsItsFingerAloneUntilItIsHandedOnOrItsHolderEnds) {
    Rect& first = listeningRect(stage(), "first");
    Rect& second = listeningRect(stage(), "second", true);
    sim::down(kSpot);
    const TouchId finger = last.id;
    touches().setFocus(first, finger);
    // Neither hiding the holder nor moving it to another group may take the focus from it.
    first.isVisible = false;
    display::newGroup(stage()).insert(first);
    sim::moveTo(kFarAway);
    // Another pointer, which the focus does not cover: its press and lift reach the global
    // listener.
    sim::tap(kFarAway, 2);
    EXPECT_NE(last.id, finger);
    touches().setFocus(second, finger);
    sim::moveTo(kFarAway);
    // With its holder gone the finger has no focus, so its end is heard globally.
    second.removeSelf();
    sim::up(kFarAway);
    EXPECT_EQ(log, "second:b first:m global:b global:e second:m global:e ");
    // The finger still knows where it first went down, through two holders and the loss of the
    // second.
    EXPECT_EQ(last.start, kSpot);

    // This focus takes new touches too: `first` is hidden and far from the point, yet it alone
    // hears the press.
    touches().setStageFocus(first);
    EXPECT_EQ(heardOnTouching(kFarAway), "first:b ");
}

TEST_F(TouchesTest, TheFingersDownAreTheIdsHeardInTheOrderTheyWentDown) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    // The id is read from the event that the global listener kept, so the list is compared with
    // what the game was told and not with the source's pointer numbers.
    const auto idAtDown = [this](Vec2 at, PointerId pointer) {
        sim::down(at, pointer);
        return last.id;
    };
    // The source numbers its pointers in an order of its own.
    const TouchId first = idAtDown(kSpot, 7);
    const TouchId second = idAtDown(kFarAway, 2);
    EXPECT_THAT(touches().fingersDown(), ElementsAre(first, second));

    // A lifted pointer that comes down again is a new finger, the latest; one that comes down again without its lift
    // loses its old finger.
    sim::up(kSpot, 7);
    const TouchId third = idAtDown(kSpot, 7);
    EXPECT_THAT(touches().fingersDown(), ElementsAre(second, third));
    const TouchId fourth = idAtDown(kFarAway, 2);
    EXPECT_THAT(touches().fingersDown(), ElementsAre(third, fourth));

    // A touch that goes down and up within one frame is not left down.
    touches().queue(3, TouchPhase::Began, kSpot);
    touches().queue(3, TouchPhase::Ended, kSpot);
    sim::runFrames(1);
    EXPECT_THAT(touches().fingersDown(), ElementsAre(third, fourth));
    // Suspending ends the fingers that are still down, so none is left over for the time after it.
    engine().suspend();
    EXPECT_THAT(touches().fingersDown(), IsEmpty());
}

TEST_F(TouchesTest, MovesMergeAndEveryEndIsObservedEvenOnSuspend) {
    listeningRect(stage(), "rect", true);
    // Heard although the rectangle handles its touches, and for a cancelled finger as well as a
    // lifted one.
    touches().fingerEnded.listen(owner, [this](const TouchEvent&) { log += "ended "; });
    sim::down(kSpot);
    // Queued without running a frame, so this move waits together with the next; a single "m" with
    // the later place comes of both.
    touches().queue(1, TouchPhase::Moved, {510, 500});
    sim::moveTo({520, 500});
    engine().suspend();
    EXPECT_EQ(log, "rect:b rect:m rect:c ended ");
    EXPECT_EQ(last.position, (Vec2{520, 500}));
}

TEST_F(TouchesTest, TouchesMadeInOneFrameReachTheGameTogetherWithTheirStartAndTheLastPlace) {
    listeningRect(stage(), "rect", true);
    sim::down(kSpot);
    const auto frame = gameClock().frame();
    sim::inOneFrame([this] {
        sim::moveTo({520, 490});
        sim::moveTo({540, 510});
        EXPECT_EQ(log, "rect:b ") << "nothing reaches the game inside the frame";
        // An inner group joins the outer one and must not let the frame run early.
        sim::inOneFrame([] { sim::moveTo({560, 500}); });
        sim::up({565, 505});
    });
    EXPECT_EQ(gameClock().frame(), frame + 1);
    // The three moves have merged into one, and the lift brings the last place, {565, 505}.
    EXPECT_EQ(log, "rect:b rect:m rect:e ");
    EXPECT_EQ(last.start, kSpot);
    EXPECT_EQ(last.position, (Vec2{565, 505}));
}

TEST_F(TouchesTest, WhatWaitedThroughAStallReachesTheGameLateAndTheTimeOfEveryLaterEventRunsOnByTheStall) {
    Rect& rect = display::newRect(stage(), kSpot, {200, 200});
    // The phase, how late it came and how far its time runs ahead of the clock's.
    using Heard = std::tuple<char, double, double>;
    std::vector<Heard> heard;
    rect.touch.listen(rect, [&](const TouchEvent& event) {
        // `lateMs` is the event's own delay, while the third number is the sum of the stalls so
        // far.
        heard.emplace_back("bmec"[static_cast<int>(event.phase)], event.lateMs,
                           std::round(event.time - gameClock().now()));
        return true;
    });
    sim::tap(kSpot);
    sim::inOneFrame([] {
        sim::down(kSpot);
        sim::moveTo({530, 500});
        // The press and the move were already waiting, so they come 400 ms late. The lift is
        // queued after the stall and is not late, but its time runs 400 ahead like theirs.
        touches().noteStall(400);
        sim::up({540, 505});
    });
    sim::down(kSpot);
    sim::inOneFrame([] {
        sim::up(kSpot);
        // Adds to the earlier stall: the waiting lift is 50 ms late, and its time runs 400 + 50 =
        // 450 ahead.
        touches().noteStall(50);
    });
    EXPECT_THAT(heard,
                testing::ElementsAre(Heard{'b', 0, 0}, Heard{'e', 0, 0}, Heard{'b', 400, 400}, Heard{'m', 400, 400},
                                     Heard{'e', 0, 400}, Heard{'b', 0, 400}, Heard{'e', 50, 450}));
}

TEST_F(TouchesTest, ATapIsAnEventOfItsOwnAndADragIsNone) {
    std::vector<int> taps;
    listeningRect(stage(), "rect", true).tap.listen(owner, [&](const TapEvent& event) {
        taps.push_back(event.numTaps);
        return true;
    });
    // Starts and ends inside the rectangle, so it is the distance moved that keeps it from being a
    // tap.
    sim::drag({420, 500}, {580, 500});
    sim::tap(kSpot);
    sim::tap(kSpot);
    // A pause this long breaks the series, so the next tap counts as 1 again and not as 3.
    sim::waitMs(1000);
    sim::tap(kSpot);
    EXPECT_THAT(taps, testing::ElementsAre(1, 2, 1));
}

TEST_F(TouchesTest, TheWindowsMouseIsOneFingerThatLosingFocusOrMinimisingEnds) {
    graphics().screenshot();  // Opens the window, and with it SDL's queue of events.
    // Clears the queue of what opening the window put there, so that the test sees only its own
    // events.
    pumpWindowEvents();
    const auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
    const auto button = [](Uint32 type, Uint32 mouse) {
        SDL_Event event{.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = 300, .y = 200}};
        return event;
    };
    const auto window = [](SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        return event;
    };
    // Runs a frame after the pump, since touches reach the listeners with a frame. The result is
    // false once a quit was among the events.
    const auto pumped = [&](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) push(event);
        const bool isOpen = pumpWindowEvents();
        sim::runFrames(1);
        return isOpen;
    };

    // SDL marks mouse events that it makes from a touch with SDL_TOUCH_MOUSEID. That lift is
    // ignored, so the mouse's finger stays down until the loss of focus cancels it.
    EXPECT_TRUE(pumped({button(SDL_MOUSEBUTTONDOWN, 0), button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID)}));
    EXPECT_EQ(last.position, graphics().windowToCanvas({300, 200}));
    pumped({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(std::exchange(log, ""), "global:b global:c ") << "a finger's mirror is no mouse";

    // Minimising suspends the engine, which cancels the finger that is down; restoring the window
    // resumes it.
    pumped({button(SDL_MOUSEBUTTONDOWN, 0), window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(engine().isSuspended());
    pumped({window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(engine().isSuspended());
    EXPECT_EQ(log, "global:b global:c ");

    SDL_Event quit{.quit = {.type = SDL_QUIT}};
    EXPECT_FALSE(pumped({quit}));
}

}  // namespace
}  // namespace tolvo
