#pragma once

#include "engine/texture/texture.h"

namespace tolvo {

/// A picture laid over an object's own space. The object shows where it is white, and not where it is black or
/// transparent, nor beyond its edges.
class Mask {
public:
    /// Centred on the object's origin; without a size, one unit to a pixel.
    explicit Mask(const FilePath& file, Size size = {});

    Size size;
    Vec2 position;
    double rotation = 0;

    const TexturePtr& texture() const { return texture_; }
    /// From the square of 0 to 1 across the picture to the object's space.
    Matrix placement() const;
    /// Whether a point of the object's space shows at least half.
    bool shows(Vec2 local) const;

private:
    TexturePtr texture_;
    /// A small copy for touches, made at the first.
    mutable Bitmap thumbnail_;
};

}  // namespace tolvo
