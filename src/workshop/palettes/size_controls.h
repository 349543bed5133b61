#pragma once

#include <functional>
#include <vector>

#include "ui/buttons/button_bar.h"
#include "workshop/controls/slider.h"

// Ways of choosing a size that no screen offers.
namespace tolvo::workshop {

/// Three wheels in a column, at full, three-quarter and half size, of which the first starts chosen. `onSelect` gets
/// the size factor of the one that is pressed.
ui::ButtonBar& createWheelPanel(Group& parent, const std::function<void(double)>& onSelect = {});

Slider& createSlider(Group& parent);
Slider& createHorizontalSlider(Group& parent);

}  // namespace tolvo::workshop
