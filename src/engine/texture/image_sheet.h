#pragma once

#include <memory>
#include <vector>

#include "engine/texture/texture.h"

namespace tolvo {

/// What fills a shape: a texture, or a part of one. Without a texture it is plain white.
struct Paint {
    TexturePtr texture;
    /// The part that shows, from 0 to 1 across the texture.
    Bounds region{0, 0, 1, 1};
};

struct SheetFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One picture cut into frames, which count from 0. Cheap to copy.
class ImageSheet {
public:
    /// The frames are measured on a sheet of `contentSize`, however many pixels the file has; without one, in
    /// its pixels. Throws an Error that names a missing or damaged file.
    ImageSheet(const FilePath& file, std::vector<SheetFrame> frames, Size contentSize = {});
    /// `count` equal frames, row by row.
    static ImageSheet grid(const FilePath& file, Size frameSize, int count, Size contentSize = {});

    int numFrames() const { return static_cast<int>(cuts_->frames.size()); }
    const SheetFrame& frame(int index) const;
    Size frameSize(int index) const { return {frame(index).width, frame(index).height}; }
    Paint paint(int index) const { return {texture_, region(index)}; }
    /// Where the frame lies, from 0 to 1 across the texture.
    Bounds region(int index) const;
    const TexturePtr& texture() const { return texture_; }

private:
    /// The frames, and where each lies from 0 to 1 across the texture, worked out once for an animation's every step.
    struct Cuts {
        std::vector<SheetFrame> frames;
        std::vector<Bounds> regions;
    };

    void cut(std::vector<SheetFrame> frames);
    void check(int index) const;

    TexturePtr texture_;
    Size contentSize_;
    std::shared_ptr<const Cuts> cuts_;
};

}  // namespace tolvo
