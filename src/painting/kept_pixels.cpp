#include "painting/kept_pixels.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/engine.h"

namespace tolvo::painting {

std::shared_ptr<CanvasTexture> newPixelTexture(Size size) {
    std::shared_ptr<CanvasTexture> texture = display::newCanvasTexture(size);
    texture->canvasMode = CanvasMode::Discard;
    return texture;
}

KeptPixels::KeptPixels(std::shared_ptr<CanvasTexture> texture) : texture_(std::move(texture)) {
    device().applicationEvent.listen(listening_, [this](ApplicationEvent event) {
        if (event == ApplicationEvent::Suspend && engine().dropsCanvasPixelsAtSuspend()) readBack();
    });
}

void KeptPixels::readBack() {
    // Away again before the picture was drawn again: the texture holds nothing of it yet.
    if (pixels_) return;
    // As they are: packing them would cost more at the suspend, and unpacking more at the resume, the more is painted.
    pixels_ = keepPixels(texture_->pixels());
}

void KeptPixels::restore() {
    if (!pixels_) return;
    texture_->removeObjects();
    Picture& picture = texture_->cache().add<Picture>(std::exchange(pixels_, {}), texture_->size());
    texture_->invalidateCache();
    picture.removeSelf();
}

}  // namespace tolvo::painting
