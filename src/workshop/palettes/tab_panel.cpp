/*
 * Stacks the tab buttons and slides the chosen one sideways. A press moves the tabs first and then
 * calls the handler. All tabs start at rest, so the owner has to call selectByIndex if one is to
 * stick out from the start.
 */
#include "workshop/palettes/tab_panel.h"

#include "foundation/config/screen_metrics.h"
#include "ui/buttons/widget.h"
#include "ui/sound/cut_sound_manager.h"

namespace tolvo::workshop {
namespace {

constexpr double kRestingShift = -20;
constexpr double kChosenShift = 30;
constexpr double kPressScale = 0.98;

// With a factor of 1, a tab 100 wide rests at 50 - 20 = 30 and moves to 60 when it is chosen.
double tabX(const DisplayObject& tab, bool isChosen) {
    return tab.width() / 2 + (kRestingShift + (isChosen ? kChosenShift : 0)) * screen().IPAD_PRO;
}

}  // namespace

TabPanel::TabPanel(std::string_view iconName) {
    for (int index = 0; index < kTabs; ++index) {
        const std::string icon = fmt::format("{}{}", iconName, index + 1);
        ui::ButtonView& tab = ui::newEasyGroupButton(
            *this, {{image("/scene/draw/layout/ka-paper-1.png")}, {image("/scene/draw/layout/" + icon + ".png")}}, {},
            [](const ui::ButtonEvent&) { ui::CutSoundManager().blockCategory(); },
            [this, index](const ui::ButtonEvent&) {
                selectByIndex(index);
                if (onSelect_) onSelect_(index);
            },
            {.type = ui::ButtonType::Button, .overScale = kPressScale});
        tab.name = icon;
        // Negative is upwards: tabs 80 high are placed at -40, -120, -200 and -280, without gaps.
        tab.setPosition({tabX(tab, false), -(index + 0.5) * tab.height()});
        tabs_.emplace_back(tab);
    }
}

void TabPanel::selectByIndex(int tab) {
    // Setting all of them puts the earlier choice back without having to remember it.
    for (int index = 0; index < kTabs; ++index) tabs_[index]->setX(tabX(*tabs_[index], index == tab));
}

TabPanel& createSelectPanel(Group& parent) {
    return parent.add<TabPanel>("ka-icon-");
}

TabPanel& createPastersSelectPanel(Group& parent) {
    return parent.add<TabPanel>("ka-paster-");
}

}  // namespace tolvo::workshop
