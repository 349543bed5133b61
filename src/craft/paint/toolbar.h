#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "ui/buttons/button_bar.h"
#include "ui/buttons/switch_button.h"

namespace tolvo::craft {

class CanvasManager;
class VerticalSlider;

/// The painting step's bar: a row of colours, the eraser and a slider for the brush's size above them. It drives
/// one canvas manager at a time.
class BrushBar : public Group {
public:
    /// The sound of a colour's press.
    static constexpr std::string_view kColorCue = "cut_color";

    explicit BrushBar(CanvasManager* manager = nullptr);

    Handle<CanvasManager> canvasManager;
    /// The colour that a manager starts with, as six hexadecimal digits.
    std::string initBrushColor;
    std::function<void()> onCourseButton;

    ui::ButtonBar& brushes() const { return *brushes_; }
    ui::SwitchButton& eraser() const { return *eraser_; }
    VerticalSlider& slider() const { return *slider_; }
    Group& toolGroup() const { return *toolGroup_; }

    /// From now on the bar drives `manager`: the slider's size, and the first colour.
    void setCanvasManager(CanvasManager& manager);
    void setOnCourseButton(std::function<void()> callback) { onCourseButton = std::move(callback); }
    void clear() { removeSelf(); }

    /// The brush's scale for a slider value: 0.2 at the top to 1.2 at the bottom.
    static double brushScaleAt(double value) { return value + 0.2; }
    /// The scale of the bar's buttons for a slider value, 0.96 to 1.16.
    static double buttonScaleAt(double value);

private:
    void onColor(const std::string& color);
    void onSliderMoved();

    Handle<Group> toolGroup_;
    Handle<ui::ButtonBar> brushes_;
    Handle<ui::SwitchButton> eraser_;
    Handle<VerticalSlider> slider_;
};

/// Makes the bar on top of `parent`.
BrushBar& newBrushSelectBar(Group& parent, CanvasManager* manager = nullptr);

}  // namespace tolvo::craft
