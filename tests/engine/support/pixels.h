#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

inline constexpr Pixel kClearPixel{0, 0, 0, 0};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

/// One side of a picture whose `pixels` show `units`, such as a capture at the device's pixels to a unit: the first
/// pixel that lies wholly at or after a place in units, and the last that lies wholly before it. At a pixel a unit,
/// they are the place itself and the one before it.
struct PixelScale {
    PixelScale(double pixels, double units) : perUnit(pixels / units) {}

    int from(double place) const { return static_cast<int>(std::ceil(place * perUnit - kSlack)); }
    int before(double place) const { return static_cast<int>(std::floor(place * perUnit + kSlack)) - 1; }
    /// The pixels that `units` take, as a capture rounds them.
    int of(double units) const { return static_cast<int>(std::round(units * perUnit)); }

    static constexpr double kSlack = 1e-9;
    double perUnit;
};

/// The pixel of a picture that shows `units` which holds `place`, in units. For a place inside a part of the picture,
/// more than a pixel from its edges on a screen of the fewest pixels.
inline Pixel pixelAt(const Bitmap& picture, Size units, Vec2 place) {
    return picture.at(static_cast<int>(place.x * picture.width / units.width),
                      static_cast<int>(place.y * picture.height / units.height));
}

/// Matches a pixel whose every channel is within `tolerance` of the expected one.
testing::Matcher<Pixel> looksLike(Pixel expected, int tolerance = 2);

Bitmap paintBitmap(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt);

/// A PNG of the picture whose chunks are all whole, with checksums that hold, but whose pixel data stops halfway.
std::string pngWithTornPixels(const Bitmap& bitmap);

/// Writes a PNG into the documents.
FilePath writePicture(const std::string& name, const Bitmap& bitmap);

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace tolvo
