#include "engine/texture/png_texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/render/texture_store.h"
#include "engine/texture/png.h"

namespace tolvo {

namespace {

/// The level of a picture of one pixel to a unit, unscaled, in a window of the usual size.
constexpr int kUsualLevel = 1;
/// A picture of up to so many pixels is unpacked in less time than a second walk of the tree takes.
constexpr double kFewPixels = 128 * 128;

}  // namespace

PngTexture::PngTexture(std::string bytes, Size size, FilePath file)
    : Texture(size, std::move(file)), bytes_(std::move(bytes)) {}

PngTexture::~PngTexture() = default;

Bitmap PngTexture::pixels() {
    return std::move(unpack(Levels().set(0)).front());
}

const TextureView& PngTexture::view(TextureStore& store, double scale) {
    // The smallest level that is not enlarged: between one and two of its texels fall on a pixel.
    int level = 0;
    while (level < kLevels - 1 && (scale *= 2) <= 1) ++level;

    if (levels_[level]) return levels_[level]->view();

    if (!has(level) && size().width * size().height <= kFewPixels) unpacked_ = unpack(Levels().set());
    if (!has(level)) {
        askFor(level, store);
        return store.white();
    }
    const Size exact = size() * (1.0 / (1 << level));
    levels_[level] = store.add(std::exchange(unpacked_[level], {}), {0, 0, exact.width, exact.height});
    return levels_[level]->view();
}

void PngTexture::forgetLevels() {
    levels_ = {};
    unpacked_ = {};
}

void PngTexture::askFor(int level, TextureStore& store) {
    if (wanted_.none()) store.defer(size(), [self = shared_from_this()] { self->unpackWanted(); });
    wanted_.set(level);
    // Most pictures keep their size. One that has changed it will go on, and is not unpacked again for every level.
    if (std::ranges::any_of(levels_, [](const auto& stored) { return stored != nullptr; })) {
        for (int other = kUsualLevel; other < kLevels; ++other) wanted_[other] = !has(other);
    }
}

PngTexture::Bitmaps PngTexture::unpack(Levels levels) const {
    static_assert(kStripHeight % (1 << (kLevels - 1)) == 0);
    Bitmaps bitmaps;
    for (int level = 0; level < kLevels; ++level) {
        const auto halved = [level](double side) { return static_cast<int>(std::ceil(side / (1 << level))); };
        if (levels[level]) bitmaps[level] = {halved(size().width), halved(size().height)};
    }

    int top = 0;
    const bool isWhole = decodePngInStrips(bytes_, [&](Bitmap& strip) {
        strip.premultiply();
        Bitmap smaller;
        for (int level = 0; (levels >> level).any(); ++level) {
            if (level > 0) smaller = (level == 1 ? strip : smaller).halved();
            const Bitmap& rows = level == 0 ? strip : smaller;
            if (levels[level]) std::ranges::copy(rows.pixels, &bitmaps[level].at(0, top >> level));
        }
        top += strip.height;
    });
    // Its checksums held, so it was written wrongly. That must not cost the frame that is being drawn.
    if (!isWhole) printLine(fmt::format("the picture {} cannot be unpacked", file().name));
    return bitmaps;
}

void PngTexture::unpackWanted() {
    Bitmaps bitmaps = unpack(wanted_);
    for (int level = 0; level < kLevels; ++level) {
        if (wanted_[level]) unpacked_[level] = std::move(bitmaps[level]);
    }
    wanted_.reset();
}

}  // namespace tolvo
