/*
 * Builds the tabs as switches with a normal and a selected look, and keeps one of them selected. A
 * tap changes the looks of them all and then emits onSelect, so a listener already finds the new
 * tab showing. The selected look has no handler, so tapping the current tab does nothing.
 */
#include "menus/sharing/sharing_tabs.h"

#include "foundation/config/screen_metrics.h"
#include "menus/common/menu_scene.h"

namespace tolvo::menus {
namespace {

/// In a tab's own width.
constexpr double kSpacing = 0.7;
constexpr double kRightInset = 0.3;

// A value is both the look's index in the switch's members and, plus one, the last number in the
// picture's name: Newest with Normal gives ui7-icon-2-1.png.
enum Look { Normal, Selected };

std::string pictureOf(SharingTab tab, Look look) {
    return image(fmt::format("/scene/webview/ui7-icon-{}-{}.png", static_cast<int>(tab) + 1, look + 1));
}

}  // namespace

SharingTabs::SharingTabs(double y) {
    setY(y);
    ui::SwitchButton& newest = addTab(SharingTab::Newest, "newest");
    ui::SwitchButton& downloaded = addTab(SharingTab::Downloaded, "downloaded");
    ui::SwitchButton& best = addTab(SharingTab::Best, "best");
    ui::SwitchButton& own = addTab(SharingTab::Own, "own");
    // Best stands in the middle. Tabs 100 wide put its neighbours' centres 70 to either side, and
    // Own's 30 in from the right edge.
    newest.setX(screen().CX - kSpacing * newest.width());
    best.setX(screen().CX);
    downloaded.setX(screen().CX + kSpacing * best.width());
    own.setX(screen().R - kRightInset * own.width());
    showSelected(SharingTab::Newest);
}

ui::SwitchButton& SharingTabs::addTab(SharingTab tab, const char* tabName) {
    const auto select = [this, tab] {
        showSelected(tab);
        onSelect.emit(tab);
    };
    const ui::ButtonOptions normal{.type = ui::ButtonType::QuorButton,
                                   .defaultImage = pictureOf(tab, Normal),
                                   .overScale = MenuScene::kBarelyPressedScale,
                                   .onEvent = onTap(select)};
    const ui::ButtonOptions selected{
        .type = ui::ButtonType::QuorButton, .defaultImage = pictureOf(tab, Selected), .overScale = 1};
    // The switch must not flip by itself, because showSelected sets the look of every tab, the
    // tapped one included.
    ui::SwitchButton& button = ui::newSwitchButton(*this, {.members = {normal, selected}, .autoSwitch = false});
    button.name = fmt::format("tab {}", tabName);
    tabs_[tab] = button;
    return button;
}

void SharingTabs::showSelected(SharingTab selected) const {
    for (const auto& [tab, button] : tabs_) button->setDefault(tab == selected ? Selected : Normal);
}

}  // namespace tolvo::menus
