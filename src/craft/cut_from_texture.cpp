/*
 * Shows one rectangle of an image by wrapping that rectangle as a one-frame sheet. The region is
 * checked against the image's listed size on first construction, while a clone reuses the finished
 * sheet and skips the check.
 */
#include "craft/cut_from_texture.h"

#include "foundation/graphics/image.h"

namespace tolvo::craft {
namespace {

ImageSheet sheetOf(const std::string& imagePath, const Bounds& region) {
    const Size size = Image().listedSize(imagePath);
    require(Bounds{0, 0, size.width, size.height}.encloses(region) && region.hasArea(),
            "the region ({}, {}, {} x {}) lies outside \"{}\"", region.xMin, region.yMin, region.width(),
            region.height(), imagePath);
    return ImageSheet(FilePath{imagePath}, {{region.xMin, region.yMin, region.width(), region.height()}}, size);
}

}  // namespace

TexturePiece::TexturePiece(const std::string& imagePath, Bounds region)
    : TexturePiece(imagePath, region, sheetOf(imagePath, region)) {}

// The base reads `sheet` before the member takes it over, because bases are initialised before
// members.
TexturePiece::TexturePiece(const std::string& imagePath, Bounds region, ImageSheet sheet)
    : Picture(sheet, sheetFrameIndex), imagePath(imagePath), region(region), sheet_(std::move(sheet)) {}

TexturePiece& TexturePiece::clone(Group& parent) const {
    auto& copy = parent.add<TexturePiece>(imagePath, region, sheet_);
    // The constructor carries over neither a changed size nor a mask, so both are set here.
    copy.setSize(size());
    if (const Mask* own = mask()) copy.setMask(*own);
    return copy;
}

namespace cut_from_texture {

TexturePiece& create(Group& parent, const std::string& imagePath, Bounds region) {
    return parent.add<TexturePiece>(imagePath, region);
}

}  // namespace cut_from_texture
}  // namespace tolvo::craft
