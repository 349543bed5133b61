/*
 * Draws each object into a texture that discards it afterwards, and shows that texture through an
 * image or a mesh. Painted objects cannot be drawn again later, so the texture's pixels are the
 * picture.
 */
#include "painting/render_texture_canvas.h"

#include "engine/display/display.h"

namespace tolvo::painting {

RenderTextureCanvas::RenderTextureCanvas(Size size, std::optional<BaseBrush> brush)
    : BaseCanvas(size, std::move(brush), WithoutPicture{}),
      texture_(display::newCanvasTexture(size, CanvasMode::Discard)) {
    setView(display::newImageRect(*this, texture_, size));
    texture_->invalidateCanvas();
    listenToFingers();
}

RenderTextureCanvas::RenderTextureCanvas(Size size, std::optional<BaseBrush> brush, MeshData mesh)
    : BaseCanvas(size, std::move(brush), WithoutPicture{}),
      texture_(display::newCanvasTexture(size, CanvasMode::Discard)) {
    Mesh& view = display::newMesh(*this, std::move(mesh));
    view.fill = {texture_};
    setView(view);
    texture_->invalidateCanvas();
    listenToFingers();
}

void RenderTextureCanvas::paint(DisplayObject& object, Vec2 at) {
    placeInView(object, at, false);
    texture_->draw(object);
    texture_->invalidateCanvas();
}

void RenderTextureCanvas::invalidate() {
    texture_->invalidateCanvas();
}

void RenderTextureCanvas::clear() {
    texture_->removeObjects();
    texture_->invalidateCache();
}

void RenderTextureCanvas::scaleUnmirrored(double sx, double sy) {
    // The view takes the same flip as the canvas, and the two cancel: on an unscaled canvas, -2
    // and 3 give the view -1 and 1, and the picture shows at 2 by 3.
    view().setScale(Vec2{sx < 0 ? -1.0 : 1.0, sy < 0 ? -1.0 : 1.0});
    scale(sx, sy);
}

}  // namespace tolvo::painting
