/*
 * Supplies the shared frame of the level popups, whose constructors fill selectGroup() with
 * pictures, buttons and a title. A button's release goes through leave, which lets one choice
 * through, plays the exit and then removes the popup before it calls the choice's callback.
 * isLeaving_ is not set back, as a popup is left once.
 */
#include "track/popups/level_popup.h"

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "ui/buttons/widget.h"
#include "ui/buttons/widget_helper.h"

namespace tolvo::track {
namespace {

constexpr double kTitleSize = 80;
constexpr std::string_view kTitleColor = "#a4110266";

}  // namespace

LevelPopup::LevelPopup(TransitionManager& transMgr) : Popup(transMgr), animations_(transMgr) {
    // Comes first so that the panel, added next, lies above it.
    ui::addDimLayer(*this);
    selectGroup_ = display::newGroup(*this);
    selectGroup_->setPosition(screen().center());
    extend(*selectGroup_);
}

DisplayObject& LevelPopup::addPicture(const std::string& path) const {
    return Image().newImageRect(selectGroup(), image(path));
}

ui::ButtonView& LevelPopup::addButton(Choice choice) {
    // The choice is copied here, so moving its name out below does not touch what the handler
    // uses.
    const auto onRelease = [this, choice](const ui::ButtonEvent& event) {
        leave(event.target, choice.exit, choice.onChosen);
    };
    ui::ButtonView& button = ui::newButton(selectGroup(), {.defaultImage = image(choice.image),
                                                           .overScale = choice.overScale,
                                                           .onEvent = ui::byPhase(ui::playTap, onRelease)});
    button.name = std::move(choice.name);
    button.setPosition(choice.position);
    return button;
}

// Needs at least one choice, as it returns the last button. With three in a width of 900, the step
// is 300 and the centres are at -300, 0 and 300.
ui::ButtonView& LevelPopup::addRow(std::vector<Choice> choices, double width, double y) {
    const double step = width / static_cast<double>(choices.size());
    Handle<ui::ButtonView> last;
    Vec2 place{(step - width) / 2, y};
    for (Choice& choice : choices) {
        choice.position = place;
        last = addButton(std::move(choice));
        place.x += step;
    }
    return *last;
}

void LevelPopup::addTitle(double y) const {
    display::newText(selectGroup(), {.text = fmt::format("Level {}", APP().config.game.current_level),
                                     .position = {0, y},
                                     .fontSize = kTitleSize,
                                     .color = hexColor(kTitleColor),
                                     .font = {APP().config.font}});
}

void LevelPopup::leave(DisplayObject& button, Exit exit, const Callback& onChosen) {
    // A second finger may be holding another button.
    if (std::exchange(isLeaving_, true)) return;
    // onChosen is copied, because `done` outlives this call and the callback runs after the
    // popup's removal.
    const Callback done = [this, onChosen] {
        removeSelf();
        if (onChosen) onChosen();
    };
    if (exit == Exit::Bounce) {
        ui::releaseAnimate(*animations_, button, done);
    } else {
        onClose(done);
    }
}

std::string LevelPopup::editImage(std::string_view folder, std::string_view file) {
    // The prefix goes before the file name, not the folder: "a-" would give
    // "/scene/common/a-ui2-editor.png".
    return fmt::format("{}{}{}", folder, APP().config.desktopPrefix, file);
}

}  // namespace tolvo::track
