#include "painting/dual_render_texture.h"

#include "engine/display/display.h"

namespace tolvo::painting {

DualRenderTexture::DualRenderTexture(Size size, std::optional<BaseBrush> brush, Material material, StartArea shape)
    : BaseCanvas(size, std::move(brush), WithoutPicture{}),
      material_(std::move(material)),
      shape_(std::move(shape)),
      layers_(size),
      composite_(display::newCanvasTexture(size)) {
    require(static_cast<bool>(shape_), "A colouring canvas needs a shape that strokes start in");
    Group& layers = composite_->cache();
    template_ = &display::newImageRect(layers, material_.file, material_.size);
    Rect& paintArea = display::newRect(layers, {}, size);
    paintArea.fill = {layers_.committed()};
    paintArea_ = &paintArea;
    setView(display::newImageRect(*this, composite_, size));
    // The stroke under way shows over the composite rather than in it, so that a move costs the stroke's stamps
    // and not a new composite.
    standInView_ = &display::newImageRect(*this, layers_.stroke(), size);
    standInView_->isVisible = false;
    invalidate();
    listenToFingers();
}

void DualRenderTexture::pushTexture() {
    layers_.start();
    standInView_->setAlpha(brush_.totalAlpha);
    standInView_->isVisible = true;
}

void DualRenderTexture::popTexture() {
    if (brush_.isEraserMode()) return;
    standInView_->isVisible = false;
    layers_.commit(brush_.totalAlpha);
    composite_->invalidateCache();
}

void DualRenderTexture::paint(DisplayObject& object, Vec2 at) {
    placeInView(object, at, true);
    if (brush_.isEraserMode() || noTracking_) {
        // No commit follows to apply the brush's opacity, so the object takes it here: at a total
        // alpha of 0.5, an object at 0.8 is drawn at 0.4. An eraser keeps its own alpha.
        if (!brush_.isEraserMode()) object.setAlpha(object.alpha() * brush_.totalAlpha);
        layers_.drawCommitted(object);
        composite_->invalidateCache();
    } else {
        layers_.drawStroke(object);
    }
}

void DualRenderTexture::invalidate() {
    // The layers come before the composite, which shows the committed paint.
    layers_.stroke()->invalidateCanvas();
    layers_.committed()->invalidateCanvas();
    composite_->invalidateCache();
}

void DualRenderTexture::delayInvalidate(double ms) {
    timerMgr.setTimeout(ms, [this] { composite_->invalidateCache(); });
}

void DualRenderTexture::clear() {
    layers_.clear();
    composite_->invalidateCache();
}

bool DualRenderTexture::handleTouch(const TouchEvent& event) {
    const bool wasStroking = isStroking();
    const bool isHandled = handleTouchInside(event, shape_);
    // The composite is drawn once more a little after the stroke.
    if (wasStroking && !isStroking()) delayInvalidate();
    return isHandled;
}

void DualRenderTexture::setTemplate(DisplayObject& object) {
    if (template_) template_->removeSelf();
    // Index 0 is the bottom of the group, so the new template lies under the paint area.
    composite_->cache().insert(0, object);
    template_ = &object;
}

void DualRenderTexture::setBlendMode(BlendMode mode) {
    currentBlendMode_ = mode;
    // The landed paint and the stroke under way share one mode, so that a stroke keeps its look
    // when it lands.
    paintArea_->blendMode = mode;
    standInView_->blendMode = mode;
}

Rect& DualRenderTexture::clonePaint() const {
    Rect& paint = display::newRect(stage(), {}, size_);
    paint.fill = paintArea_->fill;
    return paint;
}

}  // namespace tolvo::painting
