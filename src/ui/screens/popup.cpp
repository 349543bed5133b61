/*
 * Moves a panel and its dim layer in and out, and blocks touches meanwhile. popup() and moveIn()
 * both go through arriveFrom(), which lifts the block once the panel rests, while onClose() leaves
 * it on. extend() must come before them, since it stores the panel that they move and the place
 * that it closes into.
 */
#include "ui/screens/popup.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::ui {
namespace {

constexpr Color kDim{0.2, 0.2, 0.2, 0.5};
constexpr double kDimInMs = 250;
constexpr double kCloseMs = 250;
constexpr double kCloseFadeMs = 220;

}  // namespace

DisplayObject& addDimLayer(Group& parent) {
    Rect& layer = display::addFullScreenColorBackground(parent, kDim);
    TouchRecordMgr().addFunctionListener(layer, TOUCH_BLOCKER);
    return layer;
}

void Popup::extend(DisplayObject& panel) {
    panel_ = panel;
    origin_ = panel.position();
}

void Popup::popup(PopupOptions options) {
    const Vec2 from = options.from.value_or(origin_);
    const double scale = options.scale.value_or(originScale_);
    // Only the pair is remembered. With `from` alone the panel comes from there, but onClose()
    // still takes it to the earlier origin.
    if (options.from && options.scale) {
        origin_ = from;
        originScale_ = scale;
    }
    arriveFrom({.time = options.time,
                .easing = options.easing,
                .x = from.x,
                .y = from.y,
                .xScale = scale,
                .yScale = scale,
                .alpha = 0},
               kDimInMs, std::move(options.done));
}

void Popup::moveIn(MoveInOptions options) {
    // This place is not kept: onClose() goes to the origin that extend() or popup() has set.
    const Vec2 from = options.from.value_or(origin_);
    arriveFrom({.time = options.time, .easing = options.easing, .x = from.x, .y = from.y}, options.time,
               std::move(options.done));
}

void Popup::arriveFrom(Tween start, double dimTime, Callback done) {
    blockTouches(true);
    start.onComplete = [this, done = std::move(done)] {
        // Lifted first, so that onShown() or `done` can block touches again and have that last.
        blockTouches(false);
        onShown();
        if (done) done();
    };
    transMgr_->addFrom(*panel_, std::move(start));
    transMgr_->addFrom(dimLayer(), {.time = dimTime, .alpha = 0});
}

void Popup::onClose(Callback done, Easing easing) {
    blockTouches(true);
    // `done` hangs on the longer of the panel's two tweens, 250 ms against 220, so the fade is
    // over when it runs.
    transMgr_->add(*panel_, {.time = kCloseMs,
                             .easing = easing,
                             .x = origin_.x,
                             .y = origin_.y,
                             .xScale = originScale_,
                             .yScale = originScale_,
                             .onComplete = std::move(done)});
    transMgr_->add(*panel_, {.time = kCloseFadeMs, .easing = easing::inCirc, .alpha = 0});
    transMgr_->add(dimLayer(), {.time = kCloseFadeMs, .alpha = 0});
}

void Popup::resetTransforms() {
    blockTouches(false);
    panel_->setScale(1);
    panel_->setAlpha(1);
    dimLayer().setAlpha(1);
}

void Popup::blockTouches(bool isBlocked) {
    if (isBlocked && !topBlocker_) {
        // Made at the first block and from then on only switched on and off. The screen's centre
        // is converted because the popup itself may stand elsewhere.
        topBlocker_ = display::newTouchArea(*this, contentToLocal(screen().center()), screen().size());
        TouchRecordMgr().addFunctionListener(*topBlocker_, TOUCH_BLOCKER);
    }
    if (!topBlocker_) return;
    topBlocker_->isHitTestable = isBlocked;
    // Raised on each call, to lie over children added since. Index 0 thus stays with the dim
    // layer, where dimLayer() looks for it.
    topBlocker_->toFront();
}

}  // namespace tolvo::ui
