#include "engine/display/canvas_texture.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace tolvo {
namespace {

std::vector<CanvasTexture*>& living() {
    static std::vector<CanvasTexture*> textures;
    return textures;
}

}  // namespace

CanvasTexture::CanvasTexture(Size size) : Texture(size) {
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
        if (texture->target_) texture->render(*nothing, true);
    }
    nothing->removeSelf();
}

void CanvasTexture::invalidateCanvas() {
    if (canvas_->numChildren() == 0) return;
    render(*canvas_, false);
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
}

void CanvasTexture::removeObjects() {
    for (const Group* group : {canvas_.get(), cache_.get()}) {
        for (DisplayObject* object : group->children()) object->removeSelf();
    }
}

Bitmap CanvasTexture::pixels() {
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
    if (size().width <= 0 || size().height <= 0) return;
    graphics().renderer().drawInto(target().view(),
                                   {.root = objects,
                                    .area = Bounds::around({}, size()),
                                    .background = clearFirst ? std::optional(kTransparent) : std::nullopt});
}

}  // namespace tolvo
