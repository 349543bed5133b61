/*
 * Makes and places the buttons around the track screen, and shows those that suit the level's mode
 * and zoom. The constructor puts stop at the top left and the others in one place at the top
 * right, hidden; showFor then picks among them and moves the zoom buttons clear. addHand must come
 * before hideStop has anything to slide away.
 */
#include "track/build/build_buttons.h"

#include "foundation/config/screen_metrics.h"
#include "track/build/track_button.h"
#include "ui/buttons/ui.h"

namespace tolvo::track {
namespace {

/// How far a corner button's centre lies from the screen's side and top, as shares of its size.
constexpr Vec2 kCornerInset{0.45, 0.4};
/// The same for the next place along an edge.
constexpr double kNextInset = 1.2;

DisplayObject& addButton(Group& parent, const char* name, ui::ButtonOptions options) {
    ui::ButtonView& button = ui::newButton(parent, std::move(options));
    button.name = name;
    return button;
}

ui::ButtonOptions zoomButton(std::string_view picture, const Callback& action) {
    ui::ButtonOptions options = trackButton(picture, action);
    options.normalTouchBounds = true;
    return options;
}

}  // namespace

// Members are made in the order of their declaration: the panel must exist before its stop button,
// and go before its size is read.
BuildButtons::BuildButtons(const Actions& actions)
    : stopPanel_(add<Group>()),
      stop_(addButton(*stopPanel_, "stop", trackButton("/scene/common/ui4-stop.png", actions.onStop))),
      go_(addButton(*this, "go", trackButton("/scene/build/ui-icon-8.png", actions.onGo))),
      build_(addButton(*this, "build", trackButton("/scene/build/ui-icon-7.png", actions.onBuild))),
      zoomOut_(addButton(*this, "zoomOut", zoomButton("/scene/build/ui-icon-5.png", actions.onZoom))),
      zoomIn_(addButton(*this, "zoomIn", zoomButton("/scene/build/ui-icon-6.png", actions.onZoom))),
      goSize_(go_->size()) {
    // The inset is a share of the button: one 100 wide has its centre 45 from the side, so 5 of it
    // lie beyond the edge.
    stop_->setPosition({screen().L + kCornerInset.x * stop_->width(), screen().T + kCornerInset.y * stop_->height()});
    for (const auto& button : {go_, build_, zoomOut_, zoomIn_}) {
        button->setPosition(
            {screen().R - kCornerInset.x * goSize_.width, screen().T + kCornerInset.y * goSize_.height});
        button->isVisible = false;
    }
}

void BuildButtons::addHand(TransitionManager& transMgr) {
    // With the screen's top at 0 and a panel 100 high, this is y -80.
    const Vec2 hidden{0, screen().T - 0.8 * stopPanel_->height()};
    hand_ = ui::addLeftTopHiddenTrigger(transMgr, *this, *stopPanel_, {}, hidden);
    // hand_ has to be filled by now, since its trigger is in the list.
    ui::addScreenHiddenDetect(*this, {stop_, hand_.trigger, go_, zoomIn_, zoomOut_}, [this] { hideStop(); });
}

void BuildButtons::showFor(const BuildManager& level) {
    const bool isBuilding = level.mode() == BuildManager::Mode::Building;
    const bool isRunning = level.mode() == BuildManager::Mode::Running;
    go_->isVisible = isBuilding;
    // A level with nothing to build gives no way from running to building.
    build_->isVisible = isRunning && !level.doNotNeedToBuild();
    zoomOut_->isVisible = (isBuilding || isRunning) && level.isZoomedIn();
    zoomIn_->isVisible = (isBuilding || isRunning) && !level.isZoomedIn();
    // While running, the zoom buttons stand at mid-height. Otherwise they go below go: at a height
    // of 100, their centres are at 120 and go's is at 40.
    for (const auto& zoom : {zoomOut_, zoomIn_})
        zoom->setY(isRunning ? screen().CY : screen().T + kNextInset * goSize_.height);
}

// In go's row: at a width of 100, the centre is 120 from the side and go's is 45.
Vec2 BuildButtons::alarmPosition() const {
    return {screen().R - kNextInset * goSize_.width, go_->y()};
}

}  // namespace tolvo::track
