#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/buttons/switch_button.h"

namespace tolvo::workshop {

/// The colours of bricks and windows, from the top of the panel down.
inline constexpr auto kColors = std::to_array<std::string_view>(
    {"white", "red", "tangerine", "orange", "yellow", "green", "blue", "dark_blue", "violet", "pink", "black"});

/// A column of colour chips, one of which has a tick: at first, white. Its origin is its bottom-right corner.
class ColorPanel : public Group {
public:
    using SelectHandler = std::function<void(std::string_view color)>;

    ColorPanel();

    void attachSelect(SelectHandler handler) { onSelect_ = std::move(handler); }
    /// Chooses any one colour, as a press on its chip would.
    void randomInitColor();
    /// Moves the tick, without the handler.
    void setColor(int index);

private:
    ui::SwitchButton& addChip(int index);
    void select(int index);

    std::vector<Handle<ui::SwitchButton>> cards_;
    SelectHandler onSelect_;
};

}  // namespace tolvo::workshop
