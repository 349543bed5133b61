#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "foundation/brush/base_brush.h"

/// The painting library's brushes, each a preset to put on a `BaseBrush` with `loadPreset`. A preset leaves out
/// what it does not care about, so that a brush keeps those settings from the preset it held before.
namespace tolvo::brushes {

/// The presets by the names they are known by, in a stable order.
std::span<const std::string_view> presetNames();

/// Empty for a name that is not among them.
std::optional<BrushPreset> preset(std::string_view name);

}  // namespace tolvo::brushes
