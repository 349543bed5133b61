/*
 * Stacks a dim layer, a centred picture and two buttons in one new group, and passes the caller's
 * actions straight to the buttons. The order of creation is the order of drawing, so the dim layer
 * must come first or it would cover the rest.
 */
#include "course_game/finish_panel.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "track/build/track_button.h"
#include "ui/buttons/ui.h"
#include "ui/screens/popup.h"

namespace tolvo::course_game {
namespace {

/// From the centre, in button widths.
constexpr double kButtonOffset = 0.75;

// `side` is -1 for left and 1 for right. A button 200 wide has its centre 150 from the screen's
// centre, which leaves a gap of 100 between two buttons of that size.
void addButton(Group& panel, const char* name, std::string_view picture, double side, const Callback& action) {
    DisplayObject& button = ui::newButton(panel, track::trackButton(picture, action));
    button.name = name;
    button.setPosition(screen().center() + Vec2{side * kButtonOffset * button.width(), 0});
}

}  // namespace

Group& createFinishPanel(Group& parent, const Callback& onHome, const Callback& onRestart) {
    Group& panel = parent.add<Group>();
    ui::addDimLayer(panel);
    Image().newImageRect(panel, image("/scene/car/1.png")).setPosition(screen().center());
    addButton(panel, "home", "/scene/car/2.png", -1, onHome);
    addButton(panel, "restart", "/scene/car/3.png", 1, onRestart);
    return panel;
}

}  // namespace tolvo::course_game
