#pragma once

#include <cstdint>
#include <vector>

namespace tolvo {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top. Alpha is straight unless its source says otherwise.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    void premultiply();
    void unpremultiply();
    void flipVertically();
    /// Half as wide and high, rounded up. For premultiplied pixels.
    Bitmap halved() const;
    /// With the outermost pixels repeated once all round.
    Bitmap bordered() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace tolvo
