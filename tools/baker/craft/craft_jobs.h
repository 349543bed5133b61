#pragma once

#include "tools/baker/core/baker.h"

namespace tolvo::baker {

/// The jobs that bake the craft figures of `list` (see docs/craft.md): each figure's parts in all their variants,
/// its export, its sheets of thumbnails and shadows, and the material sheets that its parts are cut from.
void addCraftJobs(Baker& baker, const std::string& list = "shipping/craft.txt");

}  // namespace tolvo::baker
