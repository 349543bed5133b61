#pragma once

#include "car/catalogue/piece.h"

namespace tolvo::car {

/// A wheel or sticker of free building: its full picture with a selection outline behind it, at first shown.
/// Shown or not, the outline counts in the piece's bounds.
class OutlineGroup : public Piece {
public:
    /// How much wider and taller than the picture the outline is, on screen.
    static constexpr double outlineWidth = 8;

    /// Throws for a name without a picture.
    explicit OutlineGroup(const std::string& pieceName);

    const std::string imagePath;

    /// Fits the outline to the piece's present scale.
    void scaleOutline();
    void setOutlineVisible(bool isShown) { selectedOutline_->isVisible = isShown; }
    const Shape& selectedOutline() const { return *selectedOutline_; }

private:
    Handle<Shape> selectedOutline_;
};

}  // namespace tolvo::car
