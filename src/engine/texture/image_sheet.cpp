#include "engine/texture/image_sheet.h"

#include <algorithm>

#include "engine/core/error.h"

namespace tolvo {

ImageSheet::ImageSheet(const FilePath& file, std::vector<SheetFrame> frames, Size contentSize)
    : texture_(loadTexture(file)),
      frames_(std::make_shared<std::vector<SheetFrame>>(std::move(frames))),
      contentSize_(contentSize.width > 0 && contentSize.height > 0 ? contentSize : texture_->size()) {}

ImageSheet ImageSheet::grid(const FilePath& file, Size frameSize, int count, Size contentSize) {
    require(frameSize.width > 0 && frameSize.height > 0, "the frames of {} have no size", file.name);
    ImageSheet sheet(file, {}, contentSize);
    const int columns = std::max(1, static_cast<int>(sheet.contentSize_.width / frameSize.width));
    std::vector<SheetFrame> frames;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        frames.push_back(
            {index % columns * frameSize.width, row * frameSize.height, frameSize.width, frameSize.height});
    }
    sheet.frames_ = std::make_shared<std::vector<SheetFrame>>(std::move(frames));
    return sheet;
}

const SheetFrame& ImageSheet::frame(int index) const {
    require(index >= 0 && index < numFrames(), "no frame {} in the sheet {}", index, texture_->file().name);
    return (*frames_)[index];
}

Bounds ImageSheet::region(int index) const {
    const SheetFrame& cut = frame(index);
    const auto [width, height] = contentSize_;
    return {cut.x / width, cut.y / height, (cut.x + cut.width) / width, (cut.y + cut.height) / height};
}

}  // namespace tolvo
