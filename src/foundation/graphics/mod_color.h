#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace tolvo {

/// The colour "#rrggbbaa". Marks and blanks are skipped, missing digits count as "F" and further ones are
/// ignored. Throws when a digit is not hexadecimal.
Color hexColor(std::string_view text);

/// The colour "rrggbb", whatever follows it. A pair that is not hexadecimal counts as 01.
Color hex2rgb(std::string_view digits, double alpha = 1);

/// Channels from 0 to 255; throws for any other.
Color fromRGB(double red, double green, double blue);

Color randomColor();

}  // namespace tolvo
