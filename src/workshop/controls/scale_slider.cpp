#include "workshop/controls/scale_slider.h"

#include "foundation/config/assets.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/show_hide.h"
#include "foundation/touch/touch_record.h"
#include "workshop/rules/piece_size.h"

namespace tolvo::workshop {
namespace {

constexpr double kPanelShift = 65;
constexpr double kFadeMs = 150;

}  // namespace

void Resizable::setScaleValue(double value) {
    const double scale = scaleAt(value, initScaleValue_);
    // The way from a scale to the slider and back must not show up in the record as a change.
    if (!equalToZero(scale - piece_.xScale())) piece_.setScale(scale);
    piece_.scaleOutline();
}

ScaleSlider::ScaleSlider(Workbench& bench) : bench_(bench) {
    Image().newImageRect(*this, image("/scene/draw/sliderBase.png")).setX(kPanelShift);
    slider_ = add<Slider>(SliderParams{.top = image("/scene/draw/scaleButton.png"),
                                       .bottom = image("/scene/draw/scaleButtonBase.png"),
                                       .isHorizontal = true,
                                       .onPress = [this](Slider&) { noteScale(); },
                                       .onMove = [this](Slider& slider) { resize(slider.value()); },
                                       .onRelease = [this](Slider&) { recordScale(); }});
    // A finger that just misses the knob must not clear the selection.
    TouchRecordMgr().addFunctionListener(*this, TOUCH_BLOCKER);
    setAlpha(0);
    isVisible = false;
}

void ScaleSlider::select(car::Piece& piece) {
    Resizable* resizable = piece.attached<Resizable>();
    if (!resizable) return;
    deselect();
    target_ = resizable;
    target_->piece().setOutlineVisible(true);
    noteScale();
    slider_->setSliderValue(sliderPositionOf(target_->getScaleValue()));
    recordScale();
    show();
}

void ScaleSlider::show() {
    if (!target_) return;
    isVisible = true;
    objectTransIn(*this, {.time = kFadeMs, .alpha = 1});
}

void ScaleSlider::hide() {
    // The knob's touch area would go on taking touches through a slider that is merely transparent.
    objectTransOut(*this, {.time = kFadeMs, .alpha = 0, .onComplete = [this] { isVisible = false; }});
    deselect();
}

void ScaleSlider::deselect() {
    if (target_) target_->piece().setOutlineVisible(false);
    target_.reset();
}

void ScaleSlider::noteScale() {
    if (target_) target_->piece().operationMove.scale = target_->piece().scales();
}

void ScaleSlider::resize(double position) {
    if (!target_) return;
    const double value = 2 * position - 1;
    target_->setScaleValue(target_->piece().isWheel() ? wheelBandOf(value) : value);
}

void ScaleSlider::recordScale() {
    if (target_) bench_.record(target_->piece(), car::Operation::Scale);
}

}  // namespace tolvo::workshop
