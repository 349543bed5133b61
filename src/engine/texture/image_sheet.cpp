/*
 * Cuts one texture into frames and keeps each both in the sheet's own measure and as a share of
 * the texture. Both lists are built together and shared between copies of a sheet, and each lookup
 * checks its index first.
 */
#include "engine/texture/image_sheet.h"

#include <algorithm>

#include "engine/core/error.h"

namespace tolvo {

// A content size without a positive width and height gives way to the texture's, which is loaded
// by then because texture_ is declared first.
ImageSheet::ImageSheet(const FilePath& file, std::vector<SheetFrame> frames, Size contentSize)
    : texture_(loadTexture(file)),
      contentSize_(contentSize.width > 0 && contentSize.height > 0 ? contentSize : texture_->size()) {
    cut(std::move(frames));
}

ImageSheet ImageSheet::grid(const FilePath& file, Size frameSize, int count, Size contentSize) {
    require(frameSize.width > 0 && frameSize.height > 0, "the frames of {} have no size", file.name);
    ImageSheet sheet(file, {}, contentSize);
    // Only whole frames count: a width of 100 holds three of 32, so frame 4 starts at x 32 in the
    // second row.
    const int columns = std::max(1, static_cast<int>(sheet.contentSize_.width / frameSize.width));
    std::vector<SheetFrame> frames;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        frames.push_back(
            {index % columns * frameSize.width, row * frameSize.height, frameSize.width, frameSize.height});
    }
    sheet.cut(std::move(frames));
    return sheet;
}

void ImageSheet::cut(std::vector<SheetFrame> frames) {
    const auto [width, height] = contentSize_;
    std::vector<Bounds> regions;
    regions.reserve(frames.size());
    for (const SheetFrame& cut : frames) {
        // On a sheet 128 wide, a frame at x 32 with width 32 spans 0.25 to 0.5.
        regions.push_back({cut.x / width, cut.y / height, (cut.x + cut.width) / width, (cut.y + cut.height) / height});
    }
    cuts_ = std::make_shared<const Cuts>(Cuts{std::move(frames), std::move(regions)});
}

const SheetFrame& ImageSheet::frame(int index) const {
    check(index);
    return cuts_->frames[index];
}

Bounds ImageSheet::region(int index) const {
    check(index);
    return cuts_->regions[index];
}

void ImageSheet::check(int index) const {
    require(index >= 0 && index < numFrames(), "no frame {} in the sheet {}", index, texture_->file().name);
}

}  // namespace tolvo
