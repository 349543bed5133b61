#pragma once

#include "engine/display/shape.h"

namespace tolvo {

/// A rectangle that shows a texture or a frame of a sheet, at its natural size unless it is given another.
class Picture : public Rect {
public:
    /// Throws an Error that names a missing or damaged file.
    explicit Picture(const FilePath& file) : Picture(loadTexture(file)) {}
    Picture(const FilePath& file, Size size) : Picture(loadTexture(file), size) {}
    explicit Picture(const TexturePtr& texture) : Picture(texture, texture->size()) {}
    Picture(const TexturePtr& texture, Size size) : Rect(size) { fill = {texture}; }
    Picture(const ImageSheet& sheet, int frame) : Picture(sheet, frame, sheet.frameSize(frame)) {}
    Picture(const ImageSheet& sheet, int frame, Size size) : Rect(size) { fill = sheet.paint(frame); }
};

}  // namespace tolvo
