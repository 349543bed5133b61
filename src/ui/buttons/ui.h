#pragma once

#include "foundation/config/assets.h"
#include "ui/buttons/button_bar.h"
#include "ui/buttons/button_view.h"
#include "ui/buttons/label.h"
#include "ui/buttons/switch_button.h"
#include "ui/components/press_component.h"

// The widget kit. Each function makes its widget on top of the children of `parent`.
namespace tolvo::ui {

/// From `defaultImage` and `over`.
ButtonView& newButton(Group& parent, ButtonOptions options);
/// From `defaultList` and `overList`. It has no hit square.
ButtonView& newGroupButton(Group& parent, ButtonOptions options);
SwitchButton& newSwitchButton(Group& parent, SwitchOptions options);
ButtonBar& newButtonBar(Group& parent, std::vector<ButtonBarEntry> entries, BarMode mode = BarMode::Default);
Label& newLabel(Group& parent, const LabelOptions& options);

/// The same buttons on touch components: of type Button, unless the options ask for QuorButton.
namespace ui_new {

ButtonView& newButton(Group& parent, ButtonOptions options);
ButtonView& newGroupButton(Group& parent, ButtonOptions options);
/// Every member is of type Button.
SwitchButton& newSwitchButton(Group& parent, SwitchOptions options);

struct PushButtonOptions {
    std::string defaultImage;
    std::string overImage;
    TouchCallback onPress;
    TouchCallback onRelease;
    TouchCallback onEnsure;
    TouchCallback onCancel;
};

/// Shows its over picture from the press to the end of the touch, wherever the finger goes.
Group& newPushButton(Group& parent, PushButtonOptions options);

}  // namespace ui_new
}  // namespace tolvo::ui
