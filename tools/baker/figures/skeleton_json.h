#pragma once

#include <nlohmann/json_fwd.hpp>

#include "tools/baker/figures/cutout.h"
#include "tools/baker/figures/motion.h"

namespace tolvo::baker {

/// The document of docs/skeletons.md. Fails where the motion and the drawing disagree about a name.
nlohmann::json skeletonJson(const Motion& motion, const Cutout& cutout);

}  // namespace tolvo::baker
