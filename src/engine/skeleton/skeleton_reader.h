#pragma once

#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace tolvo {

/// Parses and checks the text of a skeleton file. Throws an Error with `fileName` and the fault.
SkeletonData readSkeleton(std::string_view text, std::string_view fileName);

}  // namespace tolvo
