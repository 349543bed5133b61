/*
 * Builds a piece from two copies of one picture, the rear one enlarged and drawn through an
 * outline effect, and rescales that copy whenever the piece's own scale changes the width of its
 * rim.
 */
#include "car/catalogue/outline_group.h"

#include "car/catalogue/config.h"
#include "engine/display/picture.h"
#include "foundation/effects/shader.h"

namespace tolvo::car {

OutlineGroup::OutlineGroup(const std::string& pieceName)
    : Piece(pieceName), imagePath(config::getBlockPath(pieceName)) {
    const Size size = config::getPictureSize(pieceName);
    // Added before the picture, so that it lies behind it.
    selectedOutline_ = add<Picture>(FilePath{imagePath}, Size{size.width + outlineWidth, size.height + outlineWidth});
    selectedOutline_->setEffect(shader::filter("colored_outline"));
    addView<Picture>(FilePath{imagePath}, size);
}

void OutlineGroup::scaleOutline() {
    // The piece's scale acts on the outline too, so the rim is divided by it first. A picture of
    // 100 with an outline of 108 at scale 0.5 gives (100 + 16) / 108, which shows as 58 on screen:
    // 50 for the picture and 8 for the rim. A mirrored piece has a negative scale, hence the
    // absolute value, and a scale of 0 must not become a divisor.
    const auto fitted = [](double picture, double outline, double scale) {
        return scale == 0 ? 1 : (picture + outlineWidth / std::abs(scale)) / outline;
    };
    selectedOutline_->setScale({fitted(view().width(), selectedOutline_->width(), xScale()),
                                fitted(view().height(), selectedOutline_->height(), yScale())});
}

}  // namespace tolvo::car
