#pragma once

#include "engine/core/color.h"

namespace tolvo {

/// The game's ink, #2f3547: its darkest colour, drawn wherever black would be too hard for the pictures.
inline constexpr Color kInk{0x2f / 255.0, 0x35 / 255.0, 0x47 / 255.0, 1};

}  // namespace tolvo
