/*
 * Changes pixels in place for alpha and row order, and builds smaller or bordered copies. The
 * arithmetic is in whole numbers and rounds to 8 bits, so premultiplying and undoing it can lose a
 * little: 200 at alpha 128 becomes 100 and then 199.
 */
#include "engine/texture/bitmap.h"

#include <algorithm>

namespace tolvo {

namespace {

constexpr int kFull = 255;

std::uint8_t mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

}  // namespace

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == kFull) continue;
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + kFull / 2) / kFull);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels) {
        // An alpha of 0 would divide by zero, and the colour cannot be recovered from it anyway.
        if (pixel.a == kFull || pixel.a == 0) continue;
        const auto scaled = [&](int channel) {
            // A channel above its alpha would exceed the range: 200 at alpha 100 gives 510, held
            // to 255.
            return static_cast<std::uint8_t>(std::min(kFull, (channel * kFull + pixel.a / 2) / pixel.a));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::flipVertically() {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up, and the last column or row is then averaged with itself: a width of 5
    // gives 3, whose last pixel reads column 4 twice.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, std::min(2 * y + 1, height - 1));
        Pixel* row = &half.at(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            const Pixel a = upper[left], b = upper[right], c = lower[left], d = lower[right];
            row[x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                      mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

Bitmap Bitmap::bordered() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        // Clamping repeats the first and last rows in the border, corners included. The bitmap
        // must have at least one row and one column.
        const Pixel* row = &at(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &larger.at(1, y));
        larger.at(0, y) = row[0];
        larger.at(width + 1, y) = row[width - 1];
    }
    return larger;
}

}  // namespace tolvo
