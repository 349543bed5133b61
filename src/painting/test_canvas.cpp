/*
 * Keeps a stroke apart from the finished picture while it is drawn, so overlapping stamps within
 * it never build up past the brush's `totalAlpha`. A stroke runs through `pushTexture`, then
 * `paint` for its stamps, then `popTexture`, which merges the stroke layer into the picture.
 * Erasing and single taps skip that layer and draw into the picture itself. `MaskedCanvas` takes
 * the same path, but gets its shape and views from its owner and reports strokes through events.
 */
#include "painting/test_canvas.h"

#include "engine/display/display.h"

namespace tolvo::painting {

TestCanvas::TestCanvas(Size size, std::optional<BaseBrush> brush)
    : TestCanvas(size, std::move(brush), WithoutPicture{}) {
    // The picture's view is made before the stroke's, so that the stroke shows over it.
    BaseCanvas::setView(display::newImageRect(*this, layers_.committed(), size));
    standInView_ = &display::newImageRect(*this, layers_.stroke(), size);
    listenToFingers();
}

TestCanvas::TestCanvas(Size size, std::optional<BaseBrush> brush, WithoutPicture)
    : BaseCanvas(size, std::move(brush), WithoutPicture{}), layers_(size) {}

void TestCanvas::pushTexture() {
    layers_.start();
    if (!standInView_) return;
    // The view gets the same alpha that `popTexture` passes to `commit`, so the stroke does not
    // change its look when it lands.
    standInView_->setAlpha(brush_.totalAlpha);
    standInView_->isVisible = true;
}

void TestCanvas::popTexture() {
    if (brush_.isEraserMode()) return;
    if (standInView_) standInView_->isVisible = false;
    layers_.commit(brush_.totalAlpha);
}

void TestCanvas::paint(DisplayObject& object, Vec2 at) {
    placeInView(object, at, true);
    // Erasing is tested first, so a tap in erase mode wipes at the stamp's own alpha, without
    // `totalAlpha`.
    if (brush_.isEraserMode()) {
        layers_.drawCommitted(object);
    } else if (noTracking_) {
        // The one stamp of a tap lands straight in the picture, as a stroke would.
        object.setAlpha(object.alpha() * brush_.totalAlpha);
        // No stroke view dims this stamp, so it carries the brush's alpha itself: a stamp at 0.5
        // under a `totalAlpha` of 0.4 lands at 0.2.
        layers_.drawCommitted(object);
    } else {
        layers_.drawStroke(object);
    }
    isDirty_ = true;
}

void TestCanvas::invalidate() {
    layers_.committed()->invalidateCanvas();
    layers_.stroke()->invalidateCanvas();
}

void TestCanvas::clear() {
    layers_.clear();
}

void TestCanvas::scaleUnmirrored(double sx, double sy) {
    // The views are flipped against the canvas, and two flips cancel out: with sx = -2 the canvas
    // scales by -2 and its views by -1, so the picture shows at +2.
    const Vec2 flip{sx < 0 ? -1.0 : 1.0, sy < 0 ? -1.0 : 1.0};
    if (hasView()) view().setScale(flip);
    if (standInView_) standInView_->setScale(flip);
    scale(sx, sy);
}

MaskedCanvas::MaskedCanvas(Size size, std::optional<BaseBrush> brush)
    : TestCanvas(size, std::move(brush), WithoutPicture{}) {}

void MaskedCanvas::setView(DisplayObject& view) {
    // Giving the same view again must not remove it, hence the comparison.
    if (hasView() && &this->view() != &view) this->view().removeSelf();
    insert(view);
    BaseCanvas::setView(view);
}

void MaskedCanvas::setStandInView(DisplayObject& view) {
    if (standInView_ && standInView_.get() != &view) standInView_->removeSelf();
    insert(view);
    standInView_ = &view;
}

void MaskedCanvas::setShape(StartArea shape) {
    shape_ = std::move(shape);
    // Listening starts here and not in the constructor, because `canListen` is false until a shape
    // is set.
    listenToFingers();
}

bool MaskedCanvas::handleTouch(const TouchEvent& event) {
    // Without all it needs, a finger passes on.
    if (!isReady()) return false;
    return handleTouchInside(event, shape_);
}

void MaskedCanvas::onStrokeBegun(Vec2 at) {
    previous_ = at;
    drawBegan.emit();
}

void MaskedCanvas::onStrokeMoved(Vec2 at) {
    // The step is taken before `previous_` is overwritten: from (10, 10) to (13, 14) the event
    // carries (3, 4).
    const Vec2 moved = at - previous_;
    previous_ = at;
    drawMoved.emit(moved);
}

void MaskedCanvas::paintDirectly(DisplayObject& object, Vec2 at) {
    // Neither erase mode nor `totalAlpha` is looked at here, so the object lands with the alpha it
    // came with.
    placeInView(object, at, false);
    layers_.drawCommitted(object);
    isDirty_ = true;
}

Picture& MaskedCanvas::clonePaint() const {
    return display::newImageRect(stage(), layers_.committed(), size_);
}

void MaskedCanvas::clearSelf() {
    timerMgr.cancelAll();
    removeSelf();
}

}  // namespace tolvo::painting
