#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <future>
#include <memory>
#include <string>

#include "engine/texture/texture.h"

namespace tolvo {

class StoredPicture;

/// A picture kept as its PNG, and unpacked only into the sizes at which it is drawn. Level n is the picture halved
/// n times.
class PngTexture : public Texture, public std::enable_shared_from_this<PngTexture> {
public:
    PngTexture(std::string bytes, Size size, FilePath file);
    ~PngTexture() override;

    const std::string& bytes() const { return *bytes_; }

    Bitmap pixels() override;
    const TextureView& view(TextureStore& store, double scale) override;
    /// Unpacks the level beside the frames that follow.
    void prepare(TextureStore& store, double scale) override;
    /// Gives back its room on the graphics card. It is unpacked again if it is drawn again.
    void forgetLevels();

private:
    static constexpr int kLevels = 7;
    using Levels = std::bitset<kLevels>;
    using Bitmaps = std::array<Bitmap, kLevels>;

    /// Levels being unpacked beside the frames.
    struct Unpacking {
        /// Whoever takes it first does the work: a thread beside the frames, or the frame that cannot wait for one.
        struct Task {
            std::packaged_task<Bitmaps()> work;
            std::atomic_flag isTaken;
            void run();
        };

        Levels levels;
        std::shared_ptr<Task> task;
        std::future<Bitmaps> bitmaps;
    };

    static int levelFor(double scale);
    static Bitmaps unpack(const std::string& bytes, Size size, const std::string& name, Levels levels);
    bool has(int level) const { return levels_[level] || !unpacked_[level].pixels.empty(); }
    bool isSmall() const;
    Levels levelsFor(int level) const;
    void askFor(int level, TextureStore& store);
    void unpackWanted();
    /// Keeps what has been unpacked beside the frames, once it is there, or at once if `mustWait`.
    void takeUnpacked(bool mustWait);
    /// Keeps those levels of what was unpacked that it does not have yet.
    void keep(Levels levels, Bitmaps bitmaps);

    /// Shared with unpacking beside the frames, which may outlast the texture.
    std::shared_ptr<const std::string> bytes_;
    std::array<std::unique_ptr<StoredPicture>, kLevels> levels_;
    /// Levels wait here until they are drawn, so that the atlas holds only what is shown.
    Bitmaps unpacked_;
    Levels wanted_;
    Unpacking unpacking_;
};

}  // namespace tolvo
