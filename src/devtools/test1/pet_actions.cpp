/*
 * Gives the pet's actions their behaviour and registers them by name. An action begins in `start`
 * and reports its end with `over`, either at once, from a timer or from an interrupt. As a timer
 * and an interrupt can both try to end the same action, the later one has to find it already over
 * and do nothing.
 */
#include "devtools/test1/pet_actions.h"

#include "engine/time/timers.h"

namespace tolvo::devtools::pet_actions {
namespace {

Logger loggerOf(const Action& action) {
    return Logger({.name = "action-" + action.name()});
}

}  // namespace

void registerAll(ActionManager& manager) {
    manager.registerAction<Idle>("idle");
    manager.registerAction<Play>("play");
    manager.registerAction<Rest>("rest");
    manager.registerAction<Sleep>("sleep");
    manager.registerAction<Walk>("walk");
}

void Idle::start() {
    loggerOf(*this).debug("i'm idle now");
    over();
}

void Play::start() {
    loggerOf(*this).debug("i'm playing now");
    timers().after(*this, kPlayMs, [this] {
        // This timer's handle is not kept, so it still fires after an early end; the check
        // prevents a second `over`.
        if (isOverred()) return;
        loggerOf(*this).debug("playing over");
        over();
    });
}

void Rest::start() {
    loggerOf(*this).debug("i'm resting now");
    myTimer_ = timers().after(*this, kRestMs, [this] {
        if (isOverred()) return;
        loggerOf(*this).debug("resting over");
        over();
    });
}

void Rest::onInterrupt(std::string_view) {
    myTimer_.cancel();
    loggerOf(*this).debug("rest has been interruptted");
    over();
}

void Sleep::start() {
    myTimer_.cancel();
    hasSleep2s_ = false;
    loggerOf(*this).debug("i'm sleeping now");
    myTimer_ = timers().after(*this, kFirstMs, [this] {
        loggerOf(*this).debug("sleep 2s");
        hasSleep2s_ = true;
        // An interrupt at 0.5 s only sets the flag, and the sleep ends here at 2 s, ahead of the
        // check due at 2.5 s.
        if (isInterruptPending_) {
            loggerOf(*this).debug("sleep has been interruptted by 1");
            over();
            return;
        }
        // Counted from the end of the first two seconds, so an undisturbed sleep lasts twelve in
        // all.
        myTimer_ = timers().after(*this, kRestMs, [this] {
            if (isOverred()) return;
            loggerOf(*this).debug("sleep 10s, over");
            over();
        });
    });
}

void Sleep::onInterrupt(std::string_view) {
    if (isOverred()) return;
    isInterruptPending_ = true;
    // Past the first two seconds there is nothing to wait for.
    if (hasSleep2s_) return endByInterrupt();
    checkTimer_ = timers().every(*this, kCheckMs, [this] {
        if (!hasSleep2s_) return;
        checkTimer_.cancel();
        endByInterrupt();
    });
}

void Sleep::endByInterrupt() {
    if (isOverred()) return;
    loggerOf(*this).debug("sleep has been interruptted by 2");
    myTimer_.cancel();
    over();
}

void Sleep::onDestroy() {
    myTimer_.cancel();
    checkTimer_.cancel();
}

// Sets no timer and never calls `over` itself.
void Walk::start() {
    loggerOf(*this).debug("i'm walking now");
}

}  // namespace tolvo::devtools::pet_actions
