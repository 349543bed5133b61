#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/texture/image_sheet.h"

namespace tolvo::craft {

/// A picture of one rectangle of a shipped image, with the rectangle in the image's listed units.
class TexturePiece : public Picture {
public:
    /// Throws for an image that is not listed or a region that lies outside it.
    TexturePiece(const std::string& imagePath, Bounds region);
    /// Over a sheet made already.
    TexturePiece(const std::string& imagePath, Bounds region, ImageSheet sheet);

    const std::string imagePath;
    const Bounds region;
    const ImageSheet& sheetInfo() const { return sheet_; }
    /// Always the first: the sheet has one frame.
    static constexpr int sheetFrameIndex = 0;

    /// Another picture of the same rectangle, mask included.
    TexturePiece& clone(Group& parent) const;

private:
    ImageSheet sheet_;
};

namespace cut_from_texture {
TexturePiece& create(Group& parent, const std::string& imagePath, Bounds region);
}  // namespace cut_from_texture

}  // namespace tolvo::craft
