#include "engine/texture/texture.h"

#include <memory>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/render/library.h"
#include "engine/render/texture_store.h"
#include "engine/texture/png.h"
#include "engine/texture/png_texture.h"

namespace tolvo {
namespace {

Size sizeOf(const Bitmap& bitmap) {
    return {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
}

/// Stored once, at its own size: it has no smaller levels, as it is put back at the size it was read at.
class UnpackedTexture : public Texture {
public:
    explicit UnpackedTexture(Bitmap premultiplied)
        : Texture(sizeOf(premultiplied)), pixels_(std::move(premultiplied)) {}

    Bitmap pixels() override { return pixels_; }
    const TextureView& view(TextureStore& store, double /*scale*/) override {
        if (!stored_) stored_ = store.add(pixels_, {0, 0, size().width, size().height});
        return stored_->view();
    }

private:
    Bitmap pixels_;
    std::unique_ptr<StoredPicture> stored_;
};

}  // namespace

TexturePtr loadTexture(const FilePath& file) {
    return graphics().library().texture(file);
}

TexturePtr makeTexture(const Bitmap& bitmap) {
    const Size size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return std::make_shared<PngTexture>(encodePng(bitmap), size, FilePath{});
}

TexturePtr makeUnpackedTexture(Bitmap premultiplied) {
    return std::make_shared<UnpackedTexture>(std::move(premultiplied));
}

}  // namespace tolvo
