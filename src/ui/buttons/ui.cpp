/*
 * Makes widgets as children of a given parent, after checking that a button has the picture it
 * needs. The functions in ui_new change the type in the options and then go through the same
 * makers, so the checks hold for them too. The push button is the exception: it is put together
 * here from two images and a Button component.
 */
#include "ui/buttons/ui.h"

#include "foundation/graphics/image.h"
#include "ui/components/button.h"

namespace tolvo::ui {

ButtonView& newButton(Group& parent, ButtonOptions options) {
    require(!options.defaultImage.empty(), "a button needs a defaultImage");
    return parent.add<ButtonView>(std::move(options));
}

ButtonView& newGroupButton(Group& parent, ButtonOptions options) {
    require(!options.defaultList.empty(), "a group button needs a defaultList");
    return parent.add<ButtonView>(std::move(options));
}

SwitchButton& newSwitchButton(Group& parent, SwitchOptions options) {
    return parent.add<SwitchButton>(std::move(options));
}

ButtonBar& newButtonBar(Group& parent, std::vector<ButtonBarEntry> entries, BarMode mode) {
    return parent.add<ButtonBar>(std::move(entries), mode);
}

Label& newLabel(Group& parent, const LabelOptions& options) {
    return parent.add<Label>(options);
}

namespace ui_new {
namespace {

ButtonOptions onComponent(ButtonOptions options) {
    // Only Plain is replaced, so another type chosen by the caller stays as it is.
    if (options.type == ButtonType::Plain) options.type = ButtonType::Button;
    return options;
}

}  // namespace

ButtonView& newButton(Group& parent, ButtonOptions options) {
    return ui::newButton(parent, onComponent(std::move(options)));
}

ButtonView& newGroupButton(Group& parent, ButtonOptions options) {
    return ui::newGroupButton(parent, onComponent(std::move(options)));
}

SwitchButton& newSwitchButton(Group& parent, SwitchOptions options) {
    for (ButtonOptions& member : options.members) member.type = ButtonType::Button;
    return ui::newSwitchButton(parent, std::move(options));
}

Group& newPushButton(Group& parent, PushButtonOptions options) {
    auto& button = parent.add<Group>();
    const Handle<DisplayObject> idle = Image().newImageRect(button, options.defaultImage);
    const Handle<DisplayObject> pushed = Image().newImageRect(button, options.overImage);
    pushed->isVisible = false;
    // This lambda is used only within the function, so it may capture by reference. The callbacks
    // it returns live on with the component, and so they hold their own copies of the handles, the
    // flag and the action.
    const auto showing = [&](bool isPushed, TouchCallback then) {
        return [idle, pushed, isPushed, then = std::move(then)](const TouchEvent& event) {
            // The pictures change before the caller's action runs, and they change even when that
            // action is empty.
            idle->isVisible = !isPushed;
            pushed->isVisible = isPushed;
            if (then) then(event);
        };
    };
    // A scale of 1 keeps the button at full size, since the change of picture already shows the
    // press. Release, ensure and cancel each bring the idle picture back, so the pushed one goes
    // whichever of them arrives.
    component::add<Button>(button, {.overScale = 1,
                                    .onPress = showing(true, std::move(options.onPress)),
                                    .onRelease = showing(false, std::move(options.onRelease)),
                                    .ensure = showing(false, std::move(options.onEnsure)),
                                    .onCancel = showing(false, std::move(options.onCancel))});
    return button;
}

}  // namespace ui_new
}  // namespace tolvo::ui
