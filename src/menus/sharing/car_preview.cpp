/*
 * Grows a card's picture to the middle of the dimmed screen, offers an action and a way out, then
 * shrinks and removes itself. The constructor builds the layers and buttons, notes where the card
 * is and how small the panel must be to fit it, and calls open(), which animates from there.
 * Pressing either button retires both. The action then runs under the busy dimmer, and its owner
 * ends things with close(), closeInto() or the callback from closer().
 */
#include "menus/sharing/car_preview.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "menus/common/menu_scene.h"
#include "ui/screens/popup.h"

namespace tolvo::menus {
namespace {

constexpr double kPictureGrowth = 1.5;
/// From the frame's edges to a button's centre, in the button's own size.
constexpr double kActionInset = 0.35;
constexpr double kCloseInset = 0.06;

constexpr double kOpenMs = 250;
constexpr double kBusyMs = 100;
constexpr double kCloseMs = 420;
constexpr double kUndimMs = 400;
/// The panel stays solid for as long again before it fades.
constexpr double kFadeMs = 200;

}  // namespace

// Members are initialised in the order of their declaration, and that sets the layers: dimmer,
// panel, busy dimmer. Moving these fields in the class would change what covers what.
CarPreview::CarPreview(const SharingCard& card, const std::string& actionIcon, Action action)
    : dimmer_(ui::addDimLayer(*this)),
      panel_(display::newGroup(*this)),
      busyDimmer_(ui::addDimLayer(*this)),
      origin_(card.localToContent()) {
    name = "preview";
    busyDimmer_->setAlpha(0);
    const Bounds frame = Image().newImageRect(*panel_, image("/scene/webview/ui5-kuang.png")).localBounds();
    panel_->add<Picture>(card.tiedThumb().fill.texture).setScale(card.tiedThumb().xScale() * kPictureGrowth);

    buttons_ = display::newGroup(*panel_);
    ui::ButtonView& act = addButton(actionIcon, MenuScene::kBarelyPressedScale,
                                    [this, action = std::move(action)] { startAction(action); });
    // With the frame's lower edge at 200 and a button 100 high, the centre is at 165, so the
    // button hangs 15 below the frame.
    act.setY(frame.yMax - kActionInset * act.height());
    ui::ButtonView& leave =
        addButton(image("/scene/common/ui7-icon-x.png"), MenuScene::kPressedScale, [this] { close(); });
    leave.setPosition({frame.xMax - kCloseInset * leave.width(), frame.yMin + kCloseInset * leave.height()});

    // The smaller ratio makes the whole panel fit the card: 300 × 200 against 600 × 500 gives
    // min(0.5, 0.4) = 0.4. open() starts from this scale, so it is set first.
    originScale_ = std::min(card.frameSize().width / panel_->width(), card.frameSize().height / panel_->height());
    open();
}

void CarPreview::closeInto(Vec2 place, double scale) {
    // A transition still under way, such as the busy dimmer's fade-in, would pull against the ones
    // added here.
    transMgr_.cancelAll();
    transMgr_.add(
        *panel_, {.time = kCloseMs, .x = place.x, .y = place.y, .xScale = scale, .yScale = scale, .onComplete = [this] {
                      removeSelf();
                  }});
    // The fade ends at 200 + 200 = 400 ms, just before the shrinking ends at 420 ms and removes
    // the preview.
    transMgr_.add(*panel_, {.delay = kFadeMs, .time = kFadeMs, .easing = easing::inCirc, .alpha = 0});
    for (const auto& dimmer : {dimmer_, busyDimmer_}) transMgr_.add(*dimmer, {.time = kUndimMs, .alpha = 0});
}

Callback CarPreview::closer() {
    // A request may finish after the preview has gone; the handle is then empty and nothing
    // happens.
    return [self = Handle(*this)] {
        if (self) self->close();
    };
}

ui::ButtonView& CarPreview::addButton(const std::string& picture, double pressedScale, Callback action) {
    const auto once = [this, action = std::move(action)] {
        // Both buttons go before the action runs, so it cannot be started twice, nor the preview
        // closed by hand in the middle of it.
        buttons_->isVisible = false;
        stopChildrenTouch(*buttons_, true);
        action();
    };
    return ui::newButton(*buttons_, {.type = ui::ButtonType::QuorButton,
                                     .defaultImage = picture,
                                     .overScale = pressedScale,
                                     .onEvent = onTap(once)});
}

void CarPreview::open() {
    stopChildrenTouch(*buttons_, true);
    // The panel is put where it will end, since addFrom is given only the values to start from.
    panel_->setPosition(screen().center());
    transMgr_.addFrom(*panel_, {.time = kOpenMs,
                                .x = origin_.x,
                                .y = origin_.y,
                                .xScale = originScale_,
                                .yScale = originScale_,
                                .onComplete = [this] { stopChildrenTouch(*buttons_, false); }});
    transMgr_.addFrom(*dimmer_, {.time = kOpenMs, .alpha = 0});
    // It is transparent as it comes and goes.
    dimmer_->isHitTestable = true;
}

void CarPreview::startAction(const Action& action) {
    transMgr_.add(*busyDimmer_, {.time = kBusyMs, .alpha = 1});
    action(*this);
}

}  // namespace tolvo::menus
