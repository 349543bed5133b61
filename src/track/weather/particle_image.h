/*
 * Builds particle picture paths: "smoke3" gives "/scene/particle/smoke3.png", passed through
 * image().
 */
#pragma once

#include "engine/files/file_path.h"
#include "foundation/config/assets.h"

namespace tolvo::track {

inline FilePath particleImage(const std::string& name) {
    return {image("/scene/particle/" + name + ".png")};
}

}  // namespace tolvo::track
