#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

inline constexpr Pixel kClearPixel{0, 0, 0, 0};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

/// Matches a pixel whose every channel is within `tolerance` of the expected one.
testing::Matcher<Pixel> looksLike(Pixel expected, int tolerance = 2);

Bitmap paintBitmap(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt);

/// A PNG of the picture whose chunks are all whole, with checksums that hold, but whose pixel data stops halfway.
std::string pngWithTornPixels(const Bitmap& bitmap);

/// Writes a PNG into the documents.
FilePath writePicture(const std::string& name, const Bitmap& bitmap);

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace tolvo
