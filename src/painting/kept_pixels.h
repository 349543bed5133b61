#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "engine/display/canvas_texture.h"

namespace tolvo::painting {

/// A canvas texture that lets go of each object once it has drawn it: its picture is its pixels alone, and costs the
/// same however much was drawn.
std::shared_ptr<CanvasTexture> newPixelTexture(Size size);

/// The picture of such a texture while the game is away. On a device that drops canvas textures at a suspend, it reads
/// the pixels back as the game is suspended, and `restore` draws them again; elsewhere the texture keeps them, and it
/// does nothing.
class KeptPixels {
public:
    explicit KeptPixels(std::shared_ptr<CanvasTexture> texture);

    /// Draws the picture that was read back, in place of what the texture shows, and lets go of it.
    void restore();
    /// Lets go of it: the texture's picture has been replaced.
    void forget() { pixels_.reset(); }

private:
    void readBack();

    std::shared_ptr<CanvasTexture> texture_;
    /// What was read back at the last suspend, until it is restored.
    TexturePtr pixels_;
    Owner listening_;
};

}  // namespace tolvo::painting
