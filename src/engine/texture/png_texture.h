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

private:
    static constexpr int kLevels = 7;
    using Bitmaps = std::array<Bitmap, kLevels>;

    Bitmaps unpackWanted();
    void storeWanted(TextureStore& store, const Bitmaps& bitmaps);

    std::string bytes_;
    std::array<std::unique_ptr<StoredPicture>, kLevels> levels_;
    std::bitset<kLevels> wanted_;
};

}  // namespace tolvo
