/*
 * Shows a plate that turns a little each frame and lets several fingers paint on it at once. Touch
 * events only record in `held_` where each finger is; the frame handler does the painting, so a
 * finger that rests and sends no events still leaves dots. The constructor gives the canvas
 * manager its plate and brush before it connects the two listeners.
 */
#include "devtools/experiments/spin_paint.h"

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kPlatePicture = "/shape/material/images/1.png";
constexpr const char* kPlateMask = "/shape/material/images/plate_mask.png";
constexpr const char* kMarkerColour = "e2a946";

}  // namespace

SpinPaint::SpinPaint() {
    Rect& background = display::addFullScreenBackground(*this, image("/scene/draw/bg.png"));
    background.touch.listen(background, TOUCH_BLOCKER);

    const std::string picturePath = spine_assets(kPlatePicture);
    const Size size = Image().listedSize(picturePath);
    plate_ = add<craft::PaintLayer>(size);
    plate_->setMask(listedMask(spine_assets(kPlateMask)));
    plate_->setPosition({screen().CX, screen().CY});
    Image().newImageRect(plate_->canvas(), picturePath);
    plate_->invalidateCanvas();

    // A manager of its own, which plays nothing as it paints.
    canvas_ = craft::createACanvasManager();
    canvas_->addCanvas(*plate_);
    canvas_->setBrushColor(hex2rgb(kMarkerColour));
    canvas_->setBrushSize(kBrushSize);
    canvas_->setBrushType(craft::kBrushMarker);

    plate_->touch.listen(*plate_, [this](const TouchEvent& event) { return onTouch(event); });
    gameClock().enterFrame.listen(*this, [this] { frame(); });
}

bool SpinPaint::onTouch(const TouchEvent& event) {
    if (event.isOver()) {
        // However a finger ends, it stops painting; the others go on.
        touches().releaseFocus(event.id);
        held_.erase(event.id);
        return true;
    }
    // Focus keeps the finger's later events coming here when it slides off the plate, so that its
    // end is heard and its entry erased.
    if (event.phase == TouchPhase::Began) touches().setFocus(*plate_, event.id);
    held_[event.id] = event.position;
    return true;
}

void SpinPaint::frame() {
    // The plate turns with or without fingers. At 0.5 degrees a frame, a still finger closes its
    // ring after 720 frames.
    plate_->rotate(kTurn);
    if (held_.empty()) return;
    for (const auto& [finger, position] : held_) canvas_->onDrawEvent(*plate_, position);
    canvas_->invalidate();
}

}  // namespace tolvo::devtools
