#include "engine/texture/texture.h"

#include "engine/render/graphics.h"
#include "engine/render/library.h"
#include "engine/texture/png.h"
#include "engine/texture/png_texture.h"

namespace tolvo {

TexturePtr loadTexture(const FilePath& file) {
    return graphics().library().texture(file);
}

TexturePtr makeTexture(const Bitmap& bitmap) {
    const Size size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return std::make_shared<PngTexture>(encodePng(bitmap), size, FilePath{});
}

}  // namespace tolvo
