#pragma once

#include <memory>

#include "engine/texture/text_layout.h"
#include "engine/texture/texture.h"

namespace tolvo {

class StoredPicture;

/// A text in white, set afresh at the scale at which it is shown.
class TextTexture : public Texture {
public:
    explicit TextTexture(TextLayout layout);
    ~TextTexture() override;

    Bitmap pixels() override { return typeset(1, 0); }
    const TextureView& view(TextureStore& store, double scale) override;

private:
    Bitmap typeset(double scale, int margin) const;

    TextLayout layout_;
    std::unique_ptr<StoredPicture> stored_;
    double storedScale_ = 0;
    double lastScale_ = 0;
};

}  // namespace tolvo
