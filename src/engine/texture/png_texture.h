#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/texture/texture.h"

namespace tolvo {

class StoredPicture;

/// A picture kept as its PNG, and unpacked only into the sizes at which it is drawn. Level n is the picture halved
/// n times.
class PngTexture : public Texture {
public:
    PngTexture(std::string bytes, Size size, FilePath file);
    ~PngTexture() override;

    const std::string& bytes() const { return bytes_; }

    Bitmap pixels() override;
    const TextureView& view(TextureStore& store, double scale) override;

private:
    static constexpr int kLevels = 7;

    void storeLevels(TextureStore& store, int finest, int coarsest);

    std::string bytes_;
    std::array<std::unique_ptr<StoredPicture>, kLevels> levels_;
    bool isStored_ = false;
};

}  // namespace tolvo
