#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

/// The size in pixels of a PNG whose checksums all hold, found without unpacking it.
std::optional<Size> checkPng(std::string_view bytes);

/// Nothing for a damaged picture, or one too large to be meant.
std::optional<Bitmap> decodePng(std::string_view bytes);

std::string encodePng(const Bitmap& bitmap);

/// Throws an Error that names a missing or damaged file.
Bitmap readPng(const FilePath& file);

}  // namespace tolvo
