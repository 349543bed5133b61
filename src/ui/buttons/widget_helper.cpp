/*
 * Adds motion and touch watching around widgets: a bounce under a screen cover, a handle that
 * trades places with a hidden panel, and an unseen screen-sized rectangle that reports touches
 * outside given objects. The moves are chained through onComplete, so each part starts when the
 * one before it has ended. In the trade, hide sends the panel out and then brings the handle in,
 * and show does the reverse.
 */
#include "ui/buttons/widget_helper.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/helpers/show_hide.h"
#include "foundation/log/logger.h"
#include "foundation/touch/screen_cover.h"
#include "foundation/touch/touch_record.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::ui {
namespace {

constexpr double kBounceUpMs = 200;
constexpr double kBounceDownMs = 150;

/// Where the handle's centre lies from the top-left corner, as shares of its size.
constexpr double kHandleX = 0.4;
constexpr double kHandleParkedY = -0.5;
constexpr double kHandleShownY = 0.15;

}  // namespace

void releaseAnimate(TransitionManager& transMgr, DisplayObject& target, Callback callback, double peakScale,
                    double endScale) {
    // Only the tweens keep this, so the cover comes down when they are over or cancelled.
    const auto bounce = std::make_shared<Owner>(target.lifetime());
    SCREEN_COVER().raise(*bounce);
    const Tween settle{.time = kBounceDownMs,
                       .xScale = endScale,
                       .yScale = endScale,
                       .onComplete = [bounce, callback = std::move(callback)] {
                           if (callback) callback();
                       }};
    // Tweens already on the target are cancelled first, so that an earlier bounce does not pull at
    // the same scale.
    transMgr.cancel(target);
    // The target reaches peakScale in 200 ms, and only then is the second tween added, which takes
    // 150 ms to endScale. The callback thus runs after about 350 ms.
    transMgr.add(target, {.time = kBounceUpMs,
                          .easing = easing::outExpo,
                          .xScale = peakScale,
                          .yScale = peakScale,
                          .onComplete = [&transMgr, &target, settle] { transMgr.add(target, settle); }});
}

void HiddenTrigger::hide() const {
    if (!panel || !trigger) return;
    // The callback runs after hide has returned, so it copies what it needs rather than keep a
    // pointer to this control. The handle may be gone by the end of the panel's slide, hence the
    // second check.
    const auto bringHandle = [handle = trigger, y = initY, registry = transMgr.get()] {
        if (!handle) return;
        objectTransIn(*handle, {.transMgr = registry,
                                .y = y,
                                .onStart = [handle] { handle->stopReceiveTouchEvent = true; },
                                .onComplete = [handle] { handle->stopReceiveTouchEvent = false; }});
    };
    objectTransOut(*panel, {.transMgr = transMgr.get(), .x = hidden.x, .y = hidden.y, .onComplete = bringHandle});
}

void HiddenTrigger::show() const {
    if (!panel || !trigger) return;
    const auto muting = [group = panel](bool isMuted) {
        return [group, isMuted] {
            if (group) stopChildrenTouch(*group, isMuted);
        };
    };
    const Slide slideIn{.transMgr = transMgr.get(), .x = shown.x, .y = shown.y, .onComplete = muting(false)};
    // The panel's children are muted from the start of the handle's exit until the panel has
    // arrived, so they take no touch on the way.
    objectTransOut(
        *trigger,
        {.transMgr = transMgr.get(), .y = hideY, .onStart = muting(true), .onComplete = [group = panel, slideIn] {
             // When the panel is shown already no slide runs, so its onComplete is called by hand;
             // without that the children would stay muted.
             if (group && !objectTransIn(*group, slideIn)) slideIn.onComplete();
         }});
}

HiddenTrigger addLeftTopHiddenTrigger(TransitionManager& transMgr, Group& parent, Group& panel, Vec2 shown, Vec2 hidden,
                                      ButtonType type) {
    ButtonView& handle = newButton(parent, {.type = type, .defaultImage = image("/scene/common/ui1-shou.png")});
    // For a handle 100 high, the shown centre is 15 below the top of the screen and the parked one
    // 50 above it, which puts the whole handle just out of sight.
    const auto yAt = [&](double share) { return screen().T + share * handle.height(); };
    HiddenTrigger control{handle, panel, transMgr, shown, hidden, yAt(kHandleShownY), yAt(kHandleParkedY)};
    handle.setPosition({screen().L + kHandleX * handle.width(), control.hideY});
    // The handler keeps its own copy of the control, so a later change to a field of the returned
    // one does not reach it.
    handle.onEvent = [control](const ButtonEvent& event) {
        if (event.phase != ButtonPhase::Press) return;
        SoundManager().tap();
        control.show();
    };
    return control;
}

HiddenDetector::HiddenDetector(std::vector<Handle<DisplayObject>> objects, Callback onOutside, Callback onEnded)
    : Rect(screen().size()),
      objects_(std::move(objects)),
      onOutside_(std::move(onOutside)),
      onEnded_(std::move(onEnded)) {
    display::centerOnSceen(*this);
    isVisible = false;
    // An invisible object takes touches only with this set, and the listener answers false so that
    // they go on to what lies beneath.
    isHitTestable = true;
    TouchRecordMgr().addTableListener(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) onTouchDown(event.position);
        if (event.phase == TouchPhase::Ended) release();
        return false;
    });
}

void HiddenDetector::release() {
    debugLine("--------------------- HiddenTouch Ended ---------------------");
    handTouch_ = false;
    if (onEnded_) onEnded_();
}

void HiddenDetector::onTouchDown(Vec2 point) {
    handTouch_ = true;
    // An object that no longer exists counts as not touched. With an empty list, every touch down
    // is therefore an outside one.
    const auto isTouched = [point](const auto& object) { return object && object->contentBounds().contains(point); };
    if (onOutside_ && std::ranges::none_of(objects_, isTouched)) onOutside_();
}

HiddenDetector& addScreenHiddenDetect(DisplayObject& owner, std::vector<Handle<DisplayObject>> objects,
                                      Callback onOutside, Callback onEnded) {
    auto& detector = stage().add<HiddenDetector>(std::move(objects), std::move(onOutside), std::move(onEnded));
    // The detector is a child of the stage and would outlive its owner, so it is removed along
    // with it.
    owner.removing.listen(detector, [&detector] { detector.removeSelf(); });
    return detector;
}

}  // namespace tolvo::ui
