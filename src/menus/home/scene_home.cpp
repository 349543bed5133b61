/*
 * Builds the home screen over a moving background and then uncovers it. Creation wires the start
 * button from the layout, lays the background, and adds the music panel first, because the top
 * buttons take their height from it and the hiding logic takes its place and size. The background
 * scene is created early but started once the widgets stand. A short timer then sets the start
 * button pulsing and removes the cover. From there on, touches drive the screen: they leave it,
 * open sharing, put the panel away or count towards test mode.
 */
#include "menus/home/scene_home.h"

#include "car/document/saved_cars.h"
#include "foundation/config/app.h"
#include "foundation/config/platform.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/log/logger.h"
#include "menus/home/music_switch.h"
#include "menus/sharing/open_sharing.h"
#include "ui/animation/animation.h"
#include "ui/buttons/widget_helper.h"
#include "ui/screens/loading.h"
#include "ui/screens/logo.h"

namespace tolvo::menus {
namespace {

constexpr double kRevealAfterMs = 100;
constexpr double kBreathMs = 1000;
constexpr double kBreathDepth = 0.1;

/// The music panel's centre from the top-left corner, in its own sizes.
constexpr Vec2 kPanelShown{0.55, 0.7};
// Measured in panel heights from the top edge: a panel 100 high has its centre at 100 above the
// screen, so its lower edge is 50 out of sight.
constexpr double kPanelHiddenY = -1;
/// The places in the top-right corner, in button widths from the edge.
constexpr double kOuterPlace = 0.45;
// With buttons 100 wide the two centres lie 45 and 130 from the right edge, so they stand 85
// apart.
constexpr double kInnerPlace = 1.3;

constexpr double kDeveloperCornerInset = 0.25;
constexpr int kReleasesForDeveloperMode = 10;

}  // namespace

void SceneHome::onCreate() {
    sndMgr.startCommonBg();
    const ui::PsdUiManager layout(view(), "home");
    DisplayObject& start = wireStartButton(layout);
    addBackground(layout);

    auto& panel = view().add<MusicSwitch>(*this);
    panel.setPosition({screen().L + kPanelShown.x * panel.width(), screen().T + kPanelShown.y * panel.height()});

    // Stays null while no car is saved; sharing then moves to the outer place, so that the corner
    // has no gap.
    Handle<DisplayObject> gallery;
    if (!car::SavedCars().list().empty()) {
        gallery = addTopButton("/scene/home/ui1-hualang-logo.png", panel.y(), kOuterPlace,
                               leadingTo(ui::scene_info::gallery()));
        gallery->name = "gallery";
    }
    const auto share = onTap([this] { openSharing(*this); });
    addTopButton("/scene/home/ui7-icon-7-1.png", panel.y(), gallery ? kInnerPlace : kOuterPlace, share).name =
        "sharing";

    const ui::HiddenTrigger panelHandle = makePanelHide(panel, {gallery, start});
    // There the panel starts put away, and its handle brings it back as anywhere else.
    if (platform::isMacOS()) panelHandle.hide();
    addDeveloperCorner();
    levelScene_->start();
    // The timer is tied to the start button, which its callback uses by reference.
    timerMgr.setTimeout(start, kRevealAfterMs, [this, &start] { reveal(start); });
}

void SceneHome::onDestroy() {
    // The pointer is empty until addBackground has run, so a screen destroyed before that has
    // nothing to exit.
    if (levelScene_) levelScene_->exit();
}

DisplayObject& SceneHome::wireStartButton(const ui::PsdUiManager& layout) {
    DisplayObject& start = layout.getChild({"home", "start"});
    layout.addButtonEvent(start, ui::ButtonPhase::Press, [this] { sndMgr.tap(); });
    layout.addButtonEvent(start, ui::ButtonPhase::Release,
                          [this, &start] { leaveBy(start, ui::scene_info::select()); });
    return start;
}

void SceneHome::addBackground(const ui::PsdUiManager& layout) {
    levelScene_ = makeOwned<HomeScene>(*this, display::newGroup(view()), layout);
    levelScene_->create();
}

ui::HiddenTrigger SceneHome::makePanelHide(Group& panel, std::vector<Handle<DisplayObject>> exceptions) {
    const Vec2 hidden{panel.x(), screen().T + kPanelHiddenY * panel.height()};
    const ui::HiddenTrigger control = ui::addLeftTopHiddenTrigger(transMgr, view(), panel, panel.position(), hidden);
    // The panel's place counts even while the panel is on its way there.
    Rect& place = display::newRect(view(), panel.position(), panel.size());
    place.isVisible = false;
    exceptions.insert(exceptions.end(), {place, control.trigger});
    // The handle is among the exceptions, or the touch that calls the panel back would also count
    // as one that sends it away. The control is captured by value because the callback outlives
    // this function.
    ui::addScreenHiddenDetect(view(), std::move(exceptions), [control] { control.hide(); });
    return control;
}

ui::ButtonView& SceneHome::addTopButton(const char* picture, double y, double widthsFromRight,
                                        ui::ButtonHandler onEvent) {
    ui::ButtonView& button = ui::ui_new::newButton(
        view(), {.defaultImage = image(picture), .overScale = kBarelyPressedScale, .onEvent = std::move(onEvent)});
    button.setPosition({screen().R - widthsFromRight * button.width(), y});
    return button;
}

void SceneHome::addDeveloperCorner() {
    const auto count = [this](const ui::ButtonEvent&) {
        // Nine releases return here and the tenth turns test mode on. The count belongs to the
        // screen and other touches do not reset it, so the releases need not follow each other
        // quickly.
        if (++cornerReleases_ < kReleasesForDeveloperMode) return;
        APP().config.testMode = true;
        Log().debug("Test mode is open !!!");
    };
    ui::ButtonView& corner = ui::ui_new::newButton(
        view(), {.defaultImage = image("/scene/home/ui1-i.png"), .onEvent = ui::byPhase({}, count)});
    const Size inset = corner.size() * kDeveloperCornerInset;
    // The position is a quarter of the button's size in from the corner: for a button of 100 by
    // 100, 25 from the right and 25 from the bottom.
    corner.setPosition({screen().R - inset.width, screen().B - inset.height});
    corner.isVisible = false;
    // The button is not drawn, so it has to be made open to touches explicitly.
    corner.isHitTestable = true;
}

void SceneHome::reveal(DisplayObject& startButton) {
    ui::animation::breath(startButton, kBreathMs, kBreathDepth, &transMgr);
    // The screen can be reached under either of two covers, the logo or the loading overlay, and
    // the one that is up has to go.
    if (ui::LOGO().isUp()) {
        ui::LOGO().destroy();
    } else {
        ui::loading().destroy();
    }
}

}  // namespace tolvo::menus
