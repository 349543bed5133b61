#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

/// The size in pixels of a PNG whose checksums all hold, found without unpacking it.
std::optional<Size> checkPng(std::string_view bytes);
/// The same, for a PNG whose every row also unpacks: whole chunks can still hold broken pixel data, which would
/// otherwise fail only once the picture is shown. A strip at a time, so it costs no more memory than a strip.
std::optional<Size> checkPngPixels(std::string_view bytes);

/// Nothing for a damaged picture, or one too large to be meant.
std::optional<Bitmap> decodePng(std::string_view bytes);

/// Of each strip but the last. A power of two, so that strips can be halved one by one.
inline constexpr int kStripHeight = 64;

/// Unpacks a PNG strip by strip from the top, so that a large picture never lies in memory whole. `onStrip` may
/// change the pixels. False for a damaged picture, of which some strips may have come.
[[nodiscard]] bool decodePngInStrips(std::string_view bytes, const std::function<void(Bitmap& strip)>& onStrip);

std::string encodePng(const Bitmap& bitmap);

/// Throws an Error that names a missing or damaged file.
Bitmap readPng(const FilePath& file);

}  // namespace tolvo
