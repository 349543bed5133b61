/*
 * Passes calls on to the scale slider and the recorder, testing first that each is there, so that
 * the same rules can serve pages with and without them.
 */
#include "workshop/workbench.h"

#include "workshop/controls/scale_slider.h"

namespace tolvo::workshop {

void Workbench::record(car::Piece& piece, car::Operation operation) {
    if (operationRecorder) operationRecorder->record(piece, operation);
}

void Workbench::makeScaleSliderVisible(bool isVisible) const {
    if (scaleSlider) isVisible ? scaleSlider->show() : scaleSlider->hide();
}

void Workbench::setCurrentScaleTarget(car::Piece& piece) const {
    if (scaleSlider) scaleSlider->select(piece);
}

}  // namespace tolvo::workshop
