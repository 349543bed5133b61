/*
 * Maps a blend mode's name to its factors; the match is exact and case-sensitive, and an unknown
 * name gives nothing.
 */
#include "engine/display/blend_mode.h"

namespace tolvo {

std::optional<BlendMode> BlendMode::named(std::string_view name) {
    if (name == "normal" || name == "alpha") return kBlendNormal;
    if (name == "add") return kBlendAdd;
    if (name == "multiply") return kBlendMultiply;
    if (name == "screen") return kBlendScreen;
    if (name == "erase") return kBlendErase;
    return std::nullopt;
}

}  // namespace tolvo
