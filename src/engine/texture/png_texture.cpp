#include "engine/texture/png_texture.h"

#include <algorithm>
#include <chrono>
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
    : Texture(size, std::move(file)), bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

PngTexture::~PngTexture() = default;

Bitmap PngTexture::pixels() {
    return std::move(unpack(*bytes_, size(), file().name, Levels().set(0)).front());
}

const TextureView& PngTexture::view(TextureStore& store, double scale) {
    const int level = levelFor(scale);
    if (levels_[level]) return levels_[level]->view();

    takeUnpacked(unpacking_.levels[level]);
    if (!has(level) && isSmall()) {
        Bitmaps bitmaps = unpack(*bytes_, size(), file().name, Levels().set());
        for (int other = 0; other < kLevels; ++other) unpacked_[other] = {std::move(bitmaps[other]), std::nullopt};
    }
    if (!has(level)) {
        askFor(level, store);
        return store.white();
    }
    Unpacked unpacked = std::exchange(unpacked_[level], {});
    levels_[level] = unpacked.ready ? store.add(std::move(*unpacked.ready))
                                    : store.add(std::move(unpacked.bitmap), pictureOf(size(), level));
    return levels_[level]->view();
}

const TextureView& PngTexture::viewSoon(TextureStore& store, double scale) {
    const int level = levelFor(scale);
    if (levels_[level]) return levels_[level]->view();
    // Only the frame that starts the unpacking shows a stand-in: what is being unpacked already is waited for, so that
    // each frame's picture is the same however long the unpacking takes.
    const StoredPicture* standIn = nearestStored(level);
    if (standIn && !unpacking_.bitmaps.valid()) {
        prepare(store, scale);
        if (unpacking_.levels[level]) return standIn->view();
    }
    return view(store, scale);
}

const StoredPicture* PngTexture::nearestStored(int level) const {
    for (int away = 1; away < kLevels; ++away) {
        for (const int other : {level - away, level + away}) {
            if (other >= 0 && other < kLevels && levels_[other]) return levels_[other].get();
        }
    }
    return nullptr;
}

void PngTexture::prepare(TextureStore& store, double scale) {
    const int level = levelFor(scale);
    takeUnpacked(false);
    if (has(level) || unpacking_.bitmaps.valid() || wanted_.any()) return;

    const Levels levels = isSmall() ? Levels().set() : levelsFor(level);
    const auto task = std::make_shared<Unpacking::Task>();
    task->work = std::packaged_task<UnpackedLevels()>(
        [bytes = bytes_, size = size(), name = file().name, levels, readier = store.readier()] {
            return unpackReady(*bytes, size, name, levels, readier);
        });
    unpacking_ = {levels, task, task->work.get_future()};
    store.runBeside(size(), [task] { task->run(); });
}

void PngTexture::forgetLevels() {
    levels_ = {};
    unpacked_ = {};
    unpacking_ = {};
}

int PngTexture::levelFor(double scale) {
    // The smallest level that is not enlarged: between one and two of its texels fall on a pixel.
    int level = 0;
    while (level < kLevels - 1 && (scale *= 2) <= 1) ++level;
    return level;
}

bool PngTexture::isSmall() const {
    return size().width * size().height <= kFewPixels;
}

PngTexture::Levels PngTexture::levelsFor(int level) const {
    Levels levels = Levels().set(level);
    // Most pictures keep their size. One that has changed it will go on, and is not unpacked again for every level.
    if (std::ranges::any_of(levels_, [](const auto& stored) { return stored != nullptr; })) {
        for (int other = kUsualLevel; other < kLevels; ++other) {
            levels[other] = levels[other] || (!has(other) && !unpacking_.levels[other]);
        }
    }
    return levels;
}

void PngTexture::askFor(int level, TextureStore& store) {
    if (wanted_.none()) {
        store.defer(size(), [self = shared_from_this(), readier = store.readier()] { self->unpackWanted(readier); });
    }
    wanted_ |= levelsFor(level);
}

PngTexture::Bitmaps PngTexture::unpack(const std::string& bytes, Size size, const std::string& name, Levels levels) {
    static_assert(kStripHeight % (1 << (kLevels - 1)) == 0);
    Bitmaps bitmaps;
    for (int level = 0; level < kLevels; ++level) {
        const auto halved = [level](double side) { return static_cast<int>(std::ceil(side / (1 << level))); };
        if (levels[level]) bitmaps[level] = {halved(size.width), halved(size.height)};
    }

    int top = 0;
    const bool isWhole = decodePngInStrips(bytes, [&](Bitmap& strip) {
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
    if (!isWhole) printLine(fmt::format("the picture {} cannot be unpacked", name));
    return bitmaps;
}

PngTexture::UnpackedLevels PngTexture::unpackReady(const std::string& bytes, Size size, const std::string& name,
                                                   Levels levels, const TextureStore::Readier& readier) {
    Bitmaps bitmaps = unpack(bytes, size, name, levels);
    UnpackedLevels unpacked;
    for (int level = 0; level < kLevels; ++level) {
        if (levels[level]) unpacked[level].ready = readier(std::move(bitmaps[level]), pictureOf(size, level));
    }
    return unpacked;
}

Bounds PngTexture::pictureOf(Size size, int level) {
    const Size exact = size * (1.0 / (1 << level));
    return {0, 0, exact.width, exact.height};
}

void PngTexture::unpackWanted(const TextureStore::Readier& readier) {
    keep(wanted_, unpackReady(*bytes_, size(), file().name, wanted_, readier));
    wanted_.reset();
}

void PngTexture::takeUnpacked(bool mustWait) {
    if (!unpacking_.bitmaps.valid()) return;
    if (!mustWait && unpacking_.bitmaps.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    unpacking_.task->run();
    keep(unpacking_.levels, unpacking_.bitmaps.get());
    unpacking_ = {};
}

void PngTexture::keep(Levels levels, UnpackedLevels unpacked) {
    for (int level = 0; level < kLevels; ++level) {
        if (levels[level] && !has(level)) unpacked_[level] = std::move(unpacked[level]);
    }
}

void PngTexture::Unpacking::Task::run() {
    if (!isTaken.test_and_set()) work();
}

}  // namespace tolvo
