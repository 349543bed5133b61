/*
 * Places the corner buttons of the menu screens and builds the handlers that such buttons are
 * given. The handlers are split by touch phase: leadingTo fills both the press and the release
 * slot, while onTapEnd leaves the first one empty and does everything in the second. Leaving
 * passes through leaveBy, which changes the scene only once the button's release animation has
 * called back.
 */
#include "menus/common/menu_scene.h"

#include "foundation/config/screen_metrics.h"
#include "ui/buttons/widget_helper.h"
#include "ui/screens/loading.h"

namespace tolvo::menus {
namespace {

/// How far a corner button's centre lies inside the screen, as a share of its size.
constexpr double kCornerInset = 0.4;

}  // namespace

void MenuScene::leaveBy(DisplayObject& button, ui::SceneDescriptor next, double bounce) {
    ui::releaseAnimate(
        transMgr, button, [next = std::move(next)] { ui::gotoSceneBehindOverlay(next); }, bounce);
}

void MenuScene::liftOverlayAfter(double ms) {
    timerMgr.setTimeout(ms, [] { ui::loading().destroy(); });
}

ui::ButtonView& MenuScene::addCornerButton(TopCorner corner, const std::string& picture, ui::ButtonHandler onEvent) {
    ui::ButtonView& button = ui::newButton(view(), {.type = ui::ButtonType::QuorButton,
                                                    .defaultImage = image(picture),
                                                    .overScale = kPressedScale,
                                                    .onEvent = std::move(onEvent)});
    // The inset is a share of the button's own size: a button 100 units square has its centre 40
    // units from both edges, so its outermost 10 units lie off the screen.
    const Size inset = button.size() * kCornerInset;
    button.setPosition(
        {corner == TopCorner::Left ? screen().L + inset.width : screen().R - inset.width, screen().T + inset.height});
    return button;
}

ui::ButtonView& MenuScene::addBackButton(ui::ButtonHandler onEvent) {
    ui::ButtonView& button = addCornerButton(TopCorner::Left, "/scene/common/ui2-back-1.png", std::move(onEvent));
    button.name = "back";
    return button;
}

// The handler keeps its own copy of the descriptor but a bare pointer to the scene, so it must not
// run once the scene is gone.
ui::ButtonHandler MenuScene::leadingTo(ui::SceneDescriptor next) {
    return ui::byPhase(ui::playTap,
                       [this, next = std::move(next)](const ui::ButtonEvent& event) { leaveBy(event.target, next); });
}

ui::ButtonHandler onTapEnd(std::function<void(ui::ButtonView&)> action) {
    return ui::byPhase({}, [action = std::move(action)](const ui::ButtonEvent& event) {
        ui::playTap(event);
        action(event.target);
    });
}

}  // namespace tolvo::menus
