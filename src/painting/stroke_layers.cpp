#include "painting/stroke_layers.h"

#include "engine/display/display.h"

namespace tolvo::painting {

void moveChildren(Group& from, Group& to) {
    for (DisplayObject* child : from.children()) to.insert(*child);
}

StrokeLayers::StrokeLayers(Size size)
    : size_(size), committed_(display::newCanvasTexture(size)), stroke_(display::newCanvasTexture(size)) {
    committed_->invalidateCanvas();
    stroke_->invalidateCanvas();
}

StrokeLayers::~StrokeLayers() {
    for (Entry& entry : history_) entry.objects->removeSelf();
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
    keep(*committed_, std::nullopt);
}

void StrokeLayers::commit(double alpha) {
    land(alpha);
    keep(*stroke_, alpha);
}

void StrokeLayers::land(double alpha) {
    Picture& stroke = committed_->canvas().add<Picture>(stroke_, size_);
    stroke.setAlpha(alpha);
    committed_->invalidateCanvas();
    // It shows a texture that the next stroke reuses: the stroke's own stamps are kept instead.
    stroke.removeSelf();
}

void StrokeLayers::keep(CanvasTexture& texture, std::optional<double> strokeAlpha) {
    if (texture.cache().numChildren() == 0) return;
    // Objects drawn one after another straight into the picture make one entry.
    if (strokeAlpha || history_.empty() || history_.back().strokeAlpha)
        history_.push_back({.strokeAlpha = strokeAlpha});
    moveChildren(texture.cache(), *history_.back().objects);
}

void StrokeLayers::clear() {
    for (Entry& entry : history_) entry.objects->removeSelf();
    history_.clear();
    committed_->removeObjects();
    committed_->invalidateCache();
    start();
}

void StrokeLayers::redraw() {
    const Owned<Group> underWay = makeOwned<Group>();
    moveChildren(stroke_->cache(), *underWay);
    committed_->invalidateCache();
    for (Entry& entry : history_) {
        if (entry.strokeAlpha) {
            start();
            moveChildren(*entry.objects, stroke_->canvas());
            stroke_->invalidateCanvas();
            land(*entry.strokeAlpha);
            moveChildren(stroke_->cache(), *entry.objects);
        } else {
            moveChildren(*entry.objects, committed_->canvas());
            committed_->invalidateCanvas();
            moveChildren(committed_->cache(), *entry.objects);
        }
    }
    start();
    moveChildren(*underWay, stroke_->canvas());
    stroke_->invalidateCanvas();
    underWay->removeSelf();
}

}  // namespace tolvo::painting
