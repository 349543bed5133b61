/*
 * Places a mask's picture in an object's space, and answers touches by mapping the point back onto
 * a reduced copy of the picture.
 */
#include "engine/display/mask.h"

#include <algorithm>

namespace tolvo {

namespace {

constexpr int kThumbnailSide = 256;
constexpr int kHalfWhite = 128;

}  // namespace

Mask::Mask(const FilePath& file, Size size) : size(size), texture_(loadTexture(file)) {
    if (size == Size{}) this->size = texture_->size();
}

Matrix Mask::placement() const {
    // Read from the right: the unit square is first centred, then scaled, turned and moved. At 100
    // by 50, its corner (0, 0) lands at (-50, -25) from `position`.
    return Matrix::placing(position, rotation, {size.width, size.height}) * Matrix::placing({-0.5, -0.5});
}

bool Mask::shows(Vec2 local) const {
    const Vec2 share = placement().inverse().apply(local);
    // Staying below 1 keeps the pixel indices below inside the picture. Written as a negation, the
    // test turns away NaN too.
    if (!(share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1)) return false;
    if (thumbnail_.pixels.empty()) {
        thumbnail_ = texture_->pixels();
        while (std::max(thumbnail_.width, thumbnail_.height) > kThumbnailSide) thumbnail_ = thumbnail_.halved();
    }
    return thumbnail_.at(static_cast<int>(share.x * thumbnail_.width), static_cast<int>(share.y * thumbnail_.height))
               .r >= kHalfWhite;
}

}  // namespace tolvo
