#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"

namespace tolvo {

/// What the renderer knows of the textures that a call's triangles read, each part from 0 to 1 across its texture.
struct TextureParts {
    /// Where the triangles may give other pixels than the same triangles gave before: the part of the texture drawn
    /// into since; none if nothing that they read has changed; `kEverywhere` if a change may show anywhere in them,
    /// as when their shader reads the time.
    std::function<Bounds(const DrawCall&)> redrawn;
    /// Outside this part the texture is transparent, so that the triangles' colour changes nothing there, nor their
    /// coming where their blending leaves transparency alone; `kEverywhere` where that is not known.
    std::function<Bounds(const DrawCall&)> inked;
    /// The same for the texture as the triangles of the other list showed it, for their going.
    std::function<Bounds(const DrawCall&)> inkedBefore;
};

inline constexpr Bounds kEverywhere{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

/// Where two lists draw differently: boxes of whole pixels within `viewport`, apart from each other, outside which
/// both give the same pixels. None when they draw the same picture; the whole viewport when a change may reach
/// anywhere.
///
/// A triangle that is not the same as the one at its place in the other list changes the pixels that either covers;
/// one whose transparent texels leave the pixels beneath alone, only where either shows the inked part of its texture.
/// Those that are the same in both lists are found in order, so that where triangles come or go, only what lies
/// between them changes.
/// A triangle that is the same changes where it shows the redrawn part of its texture, and one that differs only in
/// its colour, where it shows the inked part.
std::vector<Bounds> changedParts(const DrawList& before, const DrawList& after, const TextureParts& textures,
                                 const Bounds& viewport);

/// Takes out of `boxes` every one that `joins(one, box)`, and gives `box` grown to take them in: again and again, as a
/// box that grows may come to join others.
template <typename Joins>
Bounds absorbJoining(std::vector<Bounds>& boxes, Bounds box, const Joins& joins) {
    for (std::size_t i = 0; i < boxes.size();) {
        if (joins(boxes[i], box)) {
            box.include(boxes[i]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return box;
}

/// The box around what a call's triangles cover, without its scissor; the whole `viewport` where an effect's vertex
/// kernel may move them.
Bounds boundsOfCall(const DrawList& list, std::size_t call, const Bounds& viewport);

}  // namespace tolvo
