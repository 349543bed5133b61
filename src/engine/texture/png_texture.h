#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture_store.h"
#include "engine/texture/texture.h"

namespace tolvo {

/// A picture kept as its PNG, and unpacked only into the sizes at which it is drawn. Level n is the picture halved
/// n times.
class PngTexture : public Texture, public std::enable_shared_from_this<PngTexture> {
public:
    PngTexture(std::string bytes, Size size, FilePath file);
    ~PngTexture() override;

    const std::string& bytes() const { return *bytes_; }

    Bitmap pixels() override;
    const TextureView& view(TextureStore& store, double scale) override;
    /// A level that is not unpacked yet is stood in for by the nearest one stored, for one frame, and unpacked beside
    /// it: the next frame waits for it if it must.
    const TextureView& viewSoon(TextureStore& store, double scale) override;
    /// Unpacks the level beside the frames that follow.
    void prepare(TextureStore& store, double scale) override;
    /// Gives back its room on the graphics card. It is unpacked again if it is drawn again.
    void forgetLevels();

private:
    static constexpr int kLevels = 7;
    using Levels = std::bitset<kLevels>;
    using Bitmaps = std::array<Bitmap, kLevels>;

    /// A level that waits to be stored: as it was unpacked in the frame, or made ready for the store where that cost
    /// no frame.
    struct Unpacked {
        Bitmap bitmap;
        std::optional<ReadyPicture> ready;

        bool isThere() const { return ready || !bitmap.pixels.empty(); }
    };
    using UnpackedLevels = std::array<Unpacked, kLevels>;

    /// Levels being unpacked beside the frames.
    struct Unpacking {
        /// Whoever takes it first does the work: a thread beside the frames, or the frame that cannot wait for one.
        struct Task {
            std::packaged_task<UnpackedLevels()> work;
            std::atomic_flag isTaken;
            void run();
        };

        Levels levels;
        std::shared_ptr<Task> task;
        std::future<UnpackedLevels> bitmaps;
    };

    static int levelFor(double scale);
    static Bitmaps unpack(const std::string& bytes, Size size, const std::string& name, Levels levels);
    /// Unpacks the levels and makes them ready for the store, all away from the frame.
    static UnpackedLevels unpackReady(const std::string& bytes, Size size, const std::string& name, Levels levels,
                                      const TextureStore::Readier& readier);
    /// The part of a level's pixels that counts as 0 to 1.
    static Bounds pictureOf(Size size, int level);
    bool has(int level) const { return levels_[level] || unpacked_[level].isThere(); }
    /// The stored level nearest to `level`, the larger of two as near; none if none is stored.
    const StoredPicture* nearestStored(int level) const;
    bool isSmall() const;
    Levels levelsFor(int level) const;
    void askFor(int level, TextureStore& store);
    void unpackWanted(const TextureStore::Readier& readier);
    /// Keeps what has been unpacked beside the frames, once it is there, or at once if `mustWait`.
    void takeUnpacked(bool mustWait);
    /// Keeps those levels of what was unpacked that it does not have yet.
    void keep(Levels levels, UnpackedLevels unpacked);

    /// Shared with unpacking beside the frames, which may outlast the texture.
    std::shared_ptr<const std::string> bytes_;
    std::array<std::unique_ptr<StoredPicture>, kLevels> levels_;
    /// Levels wait here until they are drawn, so that the atlas holds only what is shown.
    UnpackedLevels unpacked_;
    Levels wanted_;
    Unpacking unpacking_;
};

}  // namespace tolvo
