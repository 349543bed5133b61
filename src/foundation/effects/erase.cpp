/*
 * Defines the stamp anew on each call; its softness of 0.25 is half the disc's radius of 0.5.
 */
#include "foundation/effects/erase.h"

#include "engine/render/graphics.h"
#include "foundation/effects/kernel_parts.h"

namespace tolvo::effects {

std::string defineErase() {
    const EffectDefinition erase{.name = "erase", .fragmentKernel = kernel("return disc(uv, 0.25);", kDisc)};
    graphics().defineEffect(erase);
    return erase.fullName();
}

}  // namespace tolvo::effects
