/*
 * Keeps a stroke's stamps in one texture until commit adds that texture to the picture as a single
 * object.
 */
#include "painting/stroke_layers.h"

#include "engine/display/display.h"

namespace tolvo::painting {

StrokeLayers::StrokeLayers(Size size)
    : size_(size),
      committed_(display::newCanvasTexture(size, CanvasMode::Discard)),
      stroke_(display::newCanvasTexture(size, CanvasMode::Discard)) {}

StrokeLayers::~StrokeLayers() {
    committed_->removeObjects();
    stroke_->removeObjects();
}

void StrokeLayers::start() {
    stroke_->removeObjects();
    stroke_->invalidateCache();
}

void StrokeLayers::drawStroke(DisplayObject& object) {
    stroke_->draw(object);
    stroke_->invalidateCanvas();
}

void StrokeLayers::drawCommitted(DisplayObject& object) {
    committed_->draw(object);
    committed_->invalidateCanvas();
}

void StrokeLayers::commit(double alpha) {
    // Opacity applies to the whole stroke: at 0.5, two overlapping opaque stamps land at 0.5, not
    // 0.75. The call to start comes last, since it empties the texture this picture shows.
    Picture& stroke = committed_->canvas().add<Picture>(stroke_, size_);
    stroke.setAlpha(alpha);
    committed_->invalidateCanvas();
    start();
}

void StrokeLayers::clear() {
    committed_->removeObjects();
    committed_->invalidateCache();
    start();
}

}  // namespace tolvo::painting
