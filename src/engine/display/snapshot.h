#pragma once

#include "engine/display/canvas_texture.h"
#include "engine/display/picture.h"

namespace tolvo {

/// A picture with a canvas texture of its own. Each costs a texture and a draw call: to do no more than clip, use
/// a Container.
class Snapshot : public Picture {
public:
    explicit Snapshot(Size size) : Snapshot(std::make_shared<CanvasTexture>(size)) {}

    CanvasTexture& texture() const { return *texture_; }

    Group& canvas() { return texture_->canvas(); }
    Group& cache() { return texture_->cache(); }
    void setCanvasMode(CanvasMode mode) { texture_->canvasMode = mode; }
    void invalidateCanvas() { texture_->invalidateCanvas(); }
    void invalidateCache() { texture_->invalidateCache(); }

protected:
    void beforeRemove() override { texture_->removeObjects(); }

private:
    explicit Snapshot(const std::shared_ptr<CanvasTexture>& texture) : Picture(texture), texture_(texture) {}

    std::shared_ptr<CanvasTexture> texture_;
};

}  // namespace tolvo
