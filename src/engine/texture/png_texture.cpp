#include "engine/texture/png_texture.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/render/texture_store.h"
#include "engine/texture/png.h"

namespace tolvo {

namespace {

/// The level of a picture of one pixel to a unit, unscaled, in a window of the usual size.
constexpr int kUsualLevel = 1;

}  // namespace

PngTexture::PngTexture(std::string bytes, Size size, FilePath file)
    : Texture(size, std::move(file)), bytes_(std::move(bytes)) {}

PngTexture::~PngTexture() = default;

Bitmap PngTexture::pixels() {
    std::optional<Bitmap> bitmap = decodePng(bytes_);
    if (!bitmap) {
        // Its checksums held, so it was written wrongly. That must not cost the frame that is being drawn.
        printLine(fmt::format("the picture {} cannot be unpacked", file().name));
        return {static_cast<int>(size().width), static_cast<int>(size().height)};
    }
    bitmap->premultiply();
    return std::move(*bitmap);
}

const TextureView& PngTexture::view(TextureStore& store, double scale) {
    // The smallest level that is not enlarged: between one and two of its texels fall on a pixel.
    int level = 0;
    while (level < kLevels - 1 && (scale *= 2) <= 1) ++level;

    if (levels_[level]) return levels_[level]->view();

    if (wanted_.none()) {
        store.defer([self = shared_from_this(), &store] {
            return [self, &store, bitmaps = self->unpackWanted()] { self->storeWanted(store, bitmaps); };
        });
    }
    wanted_.set(level);
    // Most pictures keep their size. One that has changed it will go on, and is not unpacked again for every level.
    if (std::ranges::any_of(levels_, [](const auto& stored) { return stored != nullptr; })) {
        for (int other = kUsualLevel; other < kLevels; ++other) wanted_[other] = !levels_[other];
    }
    return store.white();
}

PngTexture::Bitmaps PngTexture::unpackWanted() {
    Bitmaps bitmaps{pixels()};
    for (int level = 0; (wanted_ >> level).any(); ++level) {
        if ((wanted_ >> (level + 1)).any()) bitmaps[level + 1] = bitmaps[level].halved();
        if (!wanted_[level]) bitmaps[level] = {};
    }
    return bitmaps;
}

void PngTexture::storeWanted(TextureStore& store, const Bitmaps& bitmaps) {
    for (int level = 0; level < kLevels; ++level) {
        if (!wanted_[level]) continue;
        const Size exact = size() * (1.0 / (1 << level));
        levels_[level] = store.add(bitmaps[level], {0, 0, exact.width, exact.height});
    }
    wanted_.reset();
}

}  // namespace tolvo
