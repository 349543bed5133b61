#pragma once

#include "car/catalogue/outline_group.h"
#include "workshop/controls/slider.h"
#include "workshop/workbench.h"

namespace tolvo::workshop {

/// Attached to a wheel or sticker, it lets the slider size it.
class Resizable : public Owner {
public:
    /// `initScaleValue` is the scale that the slider's middle stands for.
    Resizable(car::OutlineGroup& piece, double initScaleValue) : piece_(piece), initScaleValue_(initScaleValue) {}

    car::OutlineGroup& piece() const { return piece_; }
    /// `value` runs from -1 to 1.
    void setScaleValue(double value);
    /// The present offset from the reference scale.
    double getScaleValue() const { return piece_.xScale() - initScaleValue_; }

private:
    car::OutlineGroup& piece_;
    double initScaleValue_;
};

/// The selection of free building, and the slider that sizes the selected wheel or sticker. At first it is hidden.
class ScaleSlider : public Group {
public:
    explicit ScaleSlider(Workbench& bench);

    /// Outlines the piece and shows the slider at its size; a wheel takes the nearest of its seven. Nothing happens
    /// for a piece that is not Resizable.
    void select(car::Piece& piece);
    /// Only while a piece is selected.
    void show();
    /// Clears the selection too.
    void hide();

    /// Null without a selection.
    car::Piece* currentScaleTarget() const { return target_ ? &target_->piece() : nullptr; }

private:
    void deselect();
    void noteScale();
    void resize(double position);
    void recordScale();

    Workbench& bench_;
    Handle<Slider> slider_;
    Handle<Resizable> target_;
};

}  // namespace tolvo::workshop
