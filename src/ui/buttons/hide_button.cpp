/*
 * Slides a display object between a hidden and a shown place at a touch, either as a plain toggle
 * or as a button that leaves again once a count runs out. Both kinds begin with a slide out of
 * zero time, so the object is parked before its first touch. For the second kind the shared state
 * is timeOutCount: appear starts the ticks, tick raises the count and slides the object out, and
 * the screen-wide listener only rewrites the count.
 */
#include "ui/buttons/hide_button.h"

#include "foundation/graphics/display_ext.h"
#include "foundation/helpers/show_hide.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::ui {
namespace {

constexpr double kTickMs = 16;
constexpr int kCountPerTick = 20;

/// False when the object was shown already.
bool slideIn(DisplayObject& object, const HideOptions& options) {
    const bool ran = objectTransIn(
        object,
        {.time = options.time, .x = options.xAppear, .y = options.yAppear, .onComplete = options.onAppearComplete});
    if (ran && options.onAppear) options.onAppear();
    return ran;
}

void slideOut(DisplayObject& object, const HideOptions& options, double time) {
    objectTransOut(object,
                   {.time = time, .x = options.xHide, .y = options.yHide, .onComplete = options.onHideComplete});
    if (options.onHide) options.onHide();
}

}  // namespace

void newHideButton(DisplayObject& object, HideOptions options) {
    slideOut(object, options, 0);
    TouchRecordMgr().addTableListener(object, [&object, options = std::move(options)](const TouchEvent& event) {
        // No flag is kept here: a false answer from slideIn means that the object was shown
        // already, so the same touch sends it out instead.
        if (event.phase == TouchPhase::Began && !slideIn(object, options)) slideOut(object, options, options.time);
        return false;
    });
}

AutoHideButton::AutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options)
    : object_(object), timerMgr_(timerMgr), options_(std::move(options)) {
    TouchRecordMgr().addTableListener(object, *this, [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        appear();
        return true;
    });
    slideOut(object, options_, 0);
    if (options_.touchHide) setTouchHide();
}

void AutoHideButton::appear() {
    if (!slideIn(object_, options_) || countdown_.isActive()) return;
    timeOutCount = 0;
    // With the default hideTime of 4500, tick 225 brings the count to 4500, which does not pass
    // it; tick 226 makes 4520 and hides the object, after about 3.6 seconds of 16 ms ticks.
    countdown_ = timerMgr_->setTicks(*this, kTickMs, [this](const TimerEvent&) { tick(); });
}

void AutoHideButton::setTouchHide() {
    if (tiedTouchAgent_) return;
    tiedTouchAgent_ = display::newScreenTouchArea(stage());
    TouchRecordMgr().addTableListener(*tiedTouchAgent_, [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        // Setting the count to hideTime is enough to hide the object, since the next tick adds 20
        // and passes the limit.
        timeOutCount = object_.contentBounds().contains(event.position) ? 0 : options_.hideTime;
        return false;
    });
}

void AutoHideButton::tick() {
    timeOutCount += kCountPerTick;
    if (timeOutCount <= options_.hideTime) return;
    // This comes before the slide because appear starts a new countdown only when none is active.
    countdown_.cancel();
    slideOut(object_, options_, options_.time);
}

AutoHideButton& newAutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options) {
    return object.attach<AutoHideButton>(object, timerMgr, std::move(options));
}

}  // namespace tolvo::ui
