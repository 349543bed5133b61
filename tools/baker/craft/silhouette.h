#pragma once

#include <vector>

#include "tools/baker/art/picture.h"

namespace tolvo::baker {

/// The opaque area of a picture, measured for drawing rings, bands and shadows around its edge. Every length is in
/// the picture's pixels. The field reaches `margin` pixels beyond the picture on each side.
class Silhouette {
public:
    Silhouette(const Picture& picture, int margin);

    int margin() const { return margin_; }
    /// How far a pixel's centre lies outside the edge; negative inside. (x, y) count from the picture's corner.
    double distance(int x, int y) const;
    /// How much of the pixel the picture covers, 0 to 1.
    double coverage(int x, int y) const;

    /// The picture grown evenly by `grow` on each side (at most the margin), made from the shape by `alpha` of the
    /// edge distance and painted `colour` (premultiplied 0xAARRGGBB of an opaque colour). `under`, when given, is
    /// painted opaque wherever `alpha` leaves the pixel, as a ground.
    template <typename Alpha>
    Picture paint(int grow, std::uint32_t colour, Alpha alpha, std::optional<std::uint32_t> under = {}) const;

    /// A soft copy of the shape: its coverage blurred over about `radius` pixels.
    std::vector<double> blurredCoverage(int grow, int radius) const;

private:
    int width_ = 0;
    int height_ = 0;
    int margin_ = 0;
    std::vector<double> coverage_;  ///< of the picture itself
    std::vector<double> distance_;  ///< over the field, row after row
};

/// Blends two opaque colours, `share` of the second.
std::uint32_t mixed(std::uint32_t first, std::uint32_t second, double share);

/// 0xAARRGGBB of an opaque colour at `alpha`, premultiplied.
std::uint32_t premultiplied(std::uint32_t colour, double alpha);

/// Points on the edge of a shape that every ray from its centre leaves once, clockwise on the screen from the top,
/// in pixels from the picture's centre, the first repeated at the end.
std::vector<Vec2> ringAround(const Picture& picture, int count);

template <typename Alpha>
Picture Silhouette::paint(int grow, std::uint32_t colour, Alpha alpha, std::optional<std::uint32_t> under) const {
    Picture result(width_ + 2 * grow, height_ + 2 * grow);
    const auto pixels = result.pixels();
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const double share = std::clamp(alpha(x - grow, y - grow), 0.0, 1.0);
            pixels[y * result.width() + x] = under ? mixed(*under, colour, share) : premultiplied(colour, share);
        }
    }
    return result;
}

}  // namespace tolvo::baker
