/*
 * Shows a column of colour chips with one of them ticked. A press on an unticked chip goes to
 * select, which moves the tick and then hands the colour's name to the listener. setColor moves
 * the tick alone.
 */
#include "workshop/palettes/color_panel.h"

#include "engine/core/random.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/touch/touch_record.h"
#include "ui/buttons/ui.h"
#include "ui/sound/cut_sound_manager.h"

namespace tolvo::workshop {
namespace {

constexpr double kExtraHeight = 138;
constexpr Vec2 kChipsInset{17, 15};

std::string picture(std::string_view name) {
    return image(fmt::format("/scene/draw/layout/{}.png", name));
}

}  // namespace

ColorPanel::ColorPanel() {
    Picture& background = Image().newImageRect(*this, picture("color-di2"));
    background.setHeight(background.height() + kExtraHeight * screen().IPAD_PRO);
    // Makes the bottom right corner the panel's origin, which BlockToolbar sets against the right
    // edge of the screen.
    background.setAnchor({1, 1});
    TouchRecordMgr().addFunctionListener(background, TOUCH_BLOCKER);

    const Vec2 topLeft = background.localBounds().at(Vec2{}) + kChipsInset * screen().IPAD_PRO;
    for (int index = 0; index < std::ssize(kColors); ++index) {
        ui::SwitchButton& chip = addChip(index);
        // Positions are chip centres: with chips 40 high, the first lies 20 below the inset corner
        // and the third 100.
        chip.setPosition(topLeft + Vec2{chip.width() / 2, (index + 0.5) * chip.height()});
        cards_.emplace_back(chip);
    }
    // No listener can be attached yet, so the tick is set without select.
    setColor(0);
}

void ColorPanel::randomInitColor() {
    select(rng().integer(0, static_cast<int>(kColors.size()) - 1));
}

void ColorPanel::setColor(int index) {
    for (int each = 0; each < std::ssize(cards_); ++each) cards_[each]->setDefault(each == index ? 1 : 0);
}

ui::SwitchButton& ColorPanel::addChip(int index) {
    const std::string name = fmt::format("color-{}", kColors[index]);
    const ui::ImageEntry chip{picture(name)};
    const ui::ImageEntry tick{picture(kColors[index] == "white" ? "icon-gou2-2" : "icon-gou2-1")};
    const auto onPress = [this, index](const ui::ButtonEvent&) {
        ui::CutSoundManager().blockColor();
        select(index);
    };
    // The first member is the plain chip and the second the ticked one. The second has no onEvent,
    // so pressing the chosen colour again selects nothing. autoSwitch is off because setColor has
    // to change the chips together to keep a single tick.
    ui::SwitchButton& button = ui::ui_new::newSwitchButton(
        *this, {.members = {{.defaultList = {chip}, .overScale = 1, .onEvent = ui::byPhase(onPress, {})},
                            {.defaultList = {chip, tick}, .overScale = 1}},
                .autoSwitch = false});
    button.name = name;
    return button;
}

void ColorPanel::select(int index) {
    setColor(index);
    if (onSelect_) onSelect_(kColors[index]);
}

}  // namespace tolvo::workshop
