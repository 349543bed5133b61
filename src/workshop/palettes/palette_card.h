#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/display/group.h"

namespace tolvo::workshop {

/// One item of a palette. Its `name` is that of the piece that it hands out.
class PaletteCard : public Group {
public:
    /// Puts the picture of a piece into the card, centred on its origin.
    using FaceMaker = std::function<void(Group& card, const std::string& pieceName)>;

    /// The least width and height that a card has to a finger.
    static constexpr double kLeastSide = 120;
    static constexpr double kLeastBrickSide = 130;

    PaletteCard(std::string pieceName, FaceMaker makeFace, double leastSide);

    /// Darkens the card and puts a padlock on it, if the lock table has the name as one that is yet to be won.
    void markIfLocked(std::string_view lockName);
    bool isLocked() const { return isLocked_; }

    /// Makes it the card of the same piece in another colour. A lock holds for every colour.
    void setColor(std::string_view color);

private:
    void redraw();

    FaceMaker makeFace_;
    double leastSide_;
    bool isLocked_ = false;
};

}  // namespace tolvo::workshop
