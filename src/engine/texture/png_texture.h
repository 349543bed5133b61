#pragma once

#include <array>
#include <bitset>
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

    const std::string& bytes() const { return bytes_; }

    Bitmap pixels() override;
    const TextureView& view(TextureStore& store, double scale) override;
    /// Gives back its room on the graphics card. It is unpacked again if it is drawn again.
    void forgetLevels();

private:
    static constexpr int kLevels = 7;
    using Levels = std::bitset<kLevels>;
    using Bitmaps = std::array<Bitmap, kLevels>;

    bool has(int level) const { return levels_[level] || !unpacked_[level].pixels.empty(); }
    void askFor(int level, TextureStore& store);
    Bitmaps unpack(Levels levels) const;
    void unpackWanted();

    std::string bytes_;
    std::array<std::unique_ptr<StoredPicture>, kLevels> levels_;
    /// Levels wait here until they are drawn, so that the atlas holds only what is shown.
    Bitmaps unpacked_;
    Levels wanted_;
};

}  // namespace tolvo
