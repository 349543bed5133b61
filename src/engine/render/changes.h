#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"

namespace tolvo {

/// Whether a call's triangles may give other pixels than the same triangles gave before: a texture that they read
/// was drawn into, or their shader reads the time.
using IsRedrawn = std::function<bool(const DrawCall&)>;

/// Where two lists draw differently: boxes of whole pixels within `viewport`, apart from each other, outside which
/// both give the same pixels. None when they draw the same picture; the whole viewport when a change may reach
/// anywhere.
///
/// A triangle that is not the same as the one at its place in the other list changes the pixels that either covers.
/// Where triangles come or go, the runs at either end that are alike are kept, and the rest of both counts as changed.
std::vector<Bounds> changedParts(const DrawList& before, const DrawList& after, const IsRedrawn& isRedrawn,
                                 const Bounds& viewport);

/// The box around what a call's triangles cover, without its scissor; the whole `viewport` where an effect's vertex
/// kernel may move them.
Bounds boundsOfCall(const DrawList& list, std::size_t call, const Bounds& viewport);

}  // namespace tolvo
