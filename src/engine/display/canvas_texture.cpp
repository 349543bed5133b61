#include "engine/display/canvas_texture.h"

#include <algorithm>
#include <utility>

#include "engine/display/picture.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace tolvo {
namespace {

std::vector<CanvasTexture*>& living() {
    static std::vector<CanvasTexture*> textures;
    return textures;
}

}  // namespace

CanvasTexture::CanvasTexture(Size size, CanvasMode mode) : Texture(size), canvasMode(mode) {
    living().push_back(this);
}

CanvasTexture::~CanvasTexture() {
    std::erase(living(), this);
    canvas_->removeSelf();
    cache_->removeSelf();
}

void CanvasTexture::dropAllPixels() {
    const Owned<Group> nothing = makeOwned<Group>();
    for (CanvasTexture* texture : living()) {
        if (!texture->target_) continue;
        // Held as they are: packing them would cost more at the suspend, and unpacking more at the resume, the more
        // is painted. Away again before they were put back, the texture holds nothing of them.
        if (!texture->isCacheThePicture_ && !texture->away_) texture->away_ = makeUnpackedTexture(texture->pixels());
        texture->rasterise(*nothing, true);
    }
    nothing->removeSelf();
}

void CanvasTexture::restoreAllPixels() {
    std::vector<CanvasTexture*>& all = living();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->away_) all[i]->putBack();
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->target_ && all[i]->isCacheThePicture_) all[i]->invalidateCache();
    }
}

void CanvasTexture::invalidateCanvas() {
    if (canvas_->numChildren() == 0) return;
    render(*canvas_, false);
    if (canvasMode == CanvasMode::Discard) isCacheThePicture_ = false;
    for (DisplayObject* object : canvas_->children()) {
        if (canvasMode == CanvasMode::Keep) {
            cache_->insert(*object);
        } else {
            object->removeSelf();
        }
    }
}

void CanvasTexture::invalidateCache() {
    render(*cache_, true);
    isCacheThePicture_ = true;
}

void CanvasTexture::removeObjects() {
    if (cache_->numChildren() > 0) isCacheThePicture_ = false;
    for (const Group* group : {canvas_.get(), cache_.get()}) {
        for (DisplayObject* object : group->children()) object->removeSelf();
    }
}

Bitmap CanvasTexture::pixels() {
    if (away_) return away_->pixels();
    return graphics().renderer().read(target().view());
}

const TextureView& CanvasTexture::view(TextureStore&, double) {
    return target().view();
}

StoredPicture& CanvasTexture::target() {
    if (!target_) {
        // As fine as a capture needs, but no finer than the window can show without levels to minify through.
        constexpr double kTexelsPerPixel = 2;
        const double density = std::min(graphics().options().pixelRatio, kTexelsPerPixel * graphics().windowScale());
        target_ = graphics().renderer().textures().addBlank(size() * density);
    }
    return *target_;
}

void CanvasTexture::render(const Group& objects, bool clearFirst) {
    // What is drawn while the picture is away goes over it, and a clear makes it needless.
    if (away_ && clearFirst) away_.reset();
    if (away_) putBack();
    rasterise(objects, clearFirst);
}

void CanvasTexture::putBack() {
    const Owned<Group> picture = makeOwned<Group>();
    picture->add<Picture>(std::exchange(away_, {}), size());
    rasterise(*picture, true);
    picture->removeSelf();
}

void CanvasTexture::rasterise(const Group& objects, bool clearFirst) {
    if (size().width <= 0 || size().height <= 0) return;
    Renderer& renderer = graphics().renderer();
    renderer.drawInto(target().view(), {.root = objects,
                                        .area = Bounds::around({}, size()),
                                        .background = clearFirst ? std::optional(kTransparent) : std::nullopt});
    // Handed to the driver at once: it would gather what is drawn into textures, tens of megabytes of it, until a
    // picture of the window or the end of a texture made it draw them.
    renderer.flush();
}

}  // namespace tolvo
