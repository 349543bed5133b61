/*
 * Sets up the system bars and a frame around the screens, then shows a logo and later fades it
 * out. The constructor builds the frame, create() waits a moment, measures again on Android and
 * shows the logo, and destroy() fades what create() has shown. Frame and logo take their sizes
 * from the screen metrics, so measuring has to come before drawing.
 */
#include "ui/screens/logo.h"

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/screens/scene_manager.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/config/assets.h"
#include "foundation/config/platform.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::ui {
namespace {

/// Android reports its insets only after the first frames.
constexpr double kShowAfterMs = 50;
constexpr double kReadyAfterMs = 100;
constexpr double kLingerMs = 1000;
constexpr double kFadeMs = 300;
constexpr Size kLogoSize{369, 161};

bool isPhone() {
    const auto namesPhone = [](const std::string& text) { return text.find("iPhone") != std::string::npos; };
    return (platform::isIos() && namesPhone(device().info().architecture)) || namesPhone(device().info().model);
}

}  // namespace

Splash::Splash() {
    device().setSystemUi({.immersiveSticky = true,
                          .homeIndicatorAutoHidden = true,
                          .defersEdgeGestures = true,
                          .statusBarHidden = true});
    stage().background = kWhite;
    if (isPhone() || platform::isAndroid()) frameScreens();
    if (isPhone()) printLine("IPHONE_X");
}

void Splash::create(Callback onReady) {
    timers().after(*this, kShowAfterMs, [this, onReady = std::move(onReady)] {
        // The new size must be known before showLogo() reads it. The second timer starts only
        // here, so `onReady` comes about 150 ms after create().
        if (platform::isAndroid()) measureAgain();
        timers().after(*this, kReadyAfterMs, onReady);
        showLogo();
    });
}

// Needs the logo to be on the stage already, since the tween takes the object behind the handle.
// isUp() turns false at once, although the logo stays for 1000 ms and then fades for 300.
void Splash::destroy(Callback onDone) {
    isLeaving_ = true;
    const auto leave = [this, onDone = std::move(onDone)] {
        skip();
        if (onDone) onDone();
    };
    tweens().to(*logo_, {.delay = kLingerMs, .time = kFadeMs, .alpha = 0, .onComplete = leave});
}

void Splash::frameScreens() {
    stage().background = kBlack;
    // Made before the container, so that it lies behind the screens.
    defaultBackground_ = display::newRect(stage(), {}, screen().size());
    globalContainer_ = display::newContainer(stage(), screen().size());
    globalContainer_->insert(scenes().sceneStage());
    placeFrame();
}

// The frame stands on the safe area itself, as every screen's layout does.
void Splash::placeFrame() {
    const Vec2 centre = screen().center();
    defaultBackground_->setPosition(centre);
    globalContainer_->setPosition(centre);
    // Undoes the container's own offset: with a centre of (960, 540), the container stands at
    // (960, 540) and the screens within it at (-960, -540), so a screen's coordinates remain those
    // of the stage.
    scenes().sceneStage().setPosition(-centre);
}

// Needs the frame from the constructor, as both handles are used unchecked. Android devices always
// have it.
void Splash::measureAgain() {
    ScreenService::get().measure();
    globalContainer_->setSize(screen().size());
    defaultBackground_->setSize(screen().size());
    placeFrame();
}

void Splash::showLogo() {
    logo_ = display::newGroup(stage());
    logo_->name = "logo";
    logo_->setPosition(screen().center());
    logo_->touch.listen(*logo_, TOUCH_BLOCKER);
    display::newRect(*logo_, {}, screen().size());
    display::newImageRect(*logo_, {image("/logo/logo.png")}, kLogoSize);
}

}  // namespace tolvo::ui
