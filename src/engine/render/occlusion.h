#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"

namespace tolvo {

/// What of a list must really be drawn, leaving out what opaque pictures drawn after it hide.
struct Visibility {
    /// For each call, the part of its scissor where it may show: none if nothing of it does.
    std::vector<Bounds> scissors;
    /// The colour of a first call that fills the whole viewport with one plain colour, which then need only be the
    /// colour that the viewport is cleared to; its scissor is none.
    std::optional<Pixel> backdrop;
    /// All that the calls reach within the viewport, hidden or not.
    Bounds reach = Bounds::none();
};

/// Covers are the upright rectangles of calls drawn without blending or masks: each replaces the pixels whose centres
/// it holds, whatever was drawn there before. A call keeps the part of its scissor that is not under a cover, where
/// that part is one rectangle; a call wholly under covers is not drawn.
Visibility visibilityOf(const DrawList& list, const Bounds& viewport);

}  // namespace tolvo
