#pragma once

#include <functional>

#include "tools/baker/art/svg.h"
#include "tools/baker/pieces/piece.h"

namespace tolvo::baker {

/// The picture of a piece, at any size.
class PieceArt {
public:
    PieceArt(Content& content, const Piece& piece);

    /// Its listed size.
    Size size() const { return size_; }

    /// Stretched over `target`, which is mirrored when its edges are swapped.
    void draw(Picture& picture, const Bounds& target) const { draw_(picture, target); }
    Picture render(double density) const;

private:
    Size size_;
    std::function<void(Picture&, const Bounds&)> draw_;
};

/// In a component's drawing, the id of all that is not a wheel. The wheels are "wheel1", "wheel2" and so on.
constexpr const char* kComponentFrame = "frame";

/// The ids of a component's wheels.
std::vector<std::string> componentWheels(const Svg& drawing);

}  // namespace tolvo::baker
