#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/render/changes.h"

namespace tolvo {

namespace {

/// Each cover is tried against every call beneath it, so only the largest are kept.
constexpr std::size_t kMostCovers = 8;

bool isCover(const DrawCall& call) {
    const Material& material = call.material;
    return material.blend == kBlendReplace && material.maskCount == 0 && !material.movesVertices();
}

/// Nearer to a pixel's centre than this, an edge may fall on either side of it once the driver has rounded it.
constexpr double kEdgeDoubt = 1e-3;

/// The whole pixels whose centres an upright rectangle holds beyond doubt.
Bounds pixelsHeldBy(const Bounds& box) {
    const auto first = [](double edge) { return std::floor(edge + kEdgeDoubt - 0.5) + 1; };
    const auto end = [](double edge) { return std::ceil(edge - kEdgeDoubt - 0.5); };
    return {first(box.xMin), first(box.yMin), end(box.xMax), end(box.yMax)};
}

/// The quads of a call, two triangles each, as the painter makes them, that are upright rectangles.
std::vector<Bounds> uprightQuadsOf(const DrawList& list, std::size_t index) {
    const DrawCall& call = list.calls[index];
    std::vector<Bounds> quads;
    for (std::size_t first = call.firstIndex; first + 6 <= list.endOf(index); first += 6) {
        const Bounds box = list.boxOf(call, first, first + 6);
        // Every corner on the box's corners, and the two triangles sharing a diagonal: then they fill it.
        const auto isCorner = [&](std::size_t i) {
            const Vertex& vertex = list.vertexAt(call, i);
            return (vertex.x == box.xMin || vertex.x == box.xMax) && (vertex.y == box.yMin || vertex.y == box.yMax);
        };
        const auto at = [&](std::size_t i) { return list.indices[i]; };
        bool isUpright = true;
        for (std::size_t i = first; i < first + 6 && isUpright; ++i) isUpright = isCorner(i);
        const bool sharesDiagonal =
            at(first) == at(first + 3) && at(first + 2) == at(first + 4) && at(first + 1) != at(first + 5);
        if (isUpright && sharesDiagonal && box.hasArea()) quads.push_back(box);
    }
    return quads;
}

/// `region` less `cover`, where what is left is one rectangle; `region` itself otherwise.
Bounds without(const Bounds& region, const Bounds& cover) {
    if (!cover.intersects(region)) return region;
    if (cover.encloses(region)) return Bounds::none();
    Bounds left = region;
    const bool spansAcross = cover.xMin <= region.xMin && cover.xMax >= region.xMax;
    const bool spansDown = cover.yMin <= region.yMin && cover.yMax >= region.yMax;
    if (spansAcross && cover.yMin <= region.yMin)
        left.yMin = cover.yMax;
    else if (spansAcross && cover.yMax >= region.yMax)
        left.yMax = cover.yMin;
    else if (spansDown && cover.xMin <= region.xMin)
        left.xMin = cover.xMax;
    else if (spansDown && cover.xMax >= region.xMax)
        left.xMax = cover.xMin;
    return left;
}

/// Rectangles that replace what lies beneath them, joined where two make one.
class Covers {
public:
    void add(const Bounds& cover) {
        if (!cover.hasArea()) return;
        covers_.push_back(absorbJoining(covers_, cover, joins));
        std::ranges::sort(covers_, std::greater{}, [](const Bounds& box) { return box.width() * box.height(); });
        if (covers_.size() > kMostCovers) covers_.pop_back();
    }

    /// What of `region` no cover hides, as far as one rectangle can say.
    Bounds cut(Bounds region) const {
        for (bool isCut = true; isCut && !region.isNone();) {
            isCut = false;
            for (const Bounds& cover : covers_) {
                const Bounds left = without(region, cover);
                if (left != region) {
                    region = left;
                    isCut = true;
                    if (!region.hasArea()) return Bounds::none();
                }
            }
        }
        return region;
    }

private:
    /// Side by side with the same top and bottom, or one above the other with the same sides, touching or
    /// overlapping: their box is covered too.
    static bool joins(const Bounds& a, const Bounds& b) {
        const bool sameRows = a.yMin == b.yMin && a.yMax == b.yMax && a.xMin <= b.xMax && b.xMin <= a.xMax;
        const bool sameColumns = a.xMin == b.xMin && a.xMax == b.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
        return sameRows || sameColumns || a.encloses(b) || b.encloses(a);
    }

    std::vector<Bounds> covers_;
};

/// The colour of a call that fills `viewport` with one plain colour, if it does.
std::optional<Pixel> plainFillOf(const DrawList& list, std::size_t index, const Bounds& viewport) {
    const DrawCall& call = list.calls[index];
    if (!isCover(call) || call.material.effect || call.material.texture != 0) return std::nullopt;
    const std::vector<Bounds> quads = uprightQuadsOf(list, index);
    if (std::ranges::none_of(quads, [&](const Bounds& quad) { return quad.encloses(viewport); })) return std::nullopt;
    const Pixel color = list.vertexAt(call, call.firstIndex).color;
    for (std::size_t i = call.firstIndex; i < list.endOf(index); ++i) {
        if (!(list.vertexAt(call, i).color == color)) return std::nullopt;
    }
    return call.scissor.encloses(viewport) ? std::optional(color) : std::nullopt;
}

}  // namespace

Visibility visibilityOf(const DrawList& list, const Bounds& viewport) {
    Visibility visibility;
    visibility.scissors.resize(list.calls.size());
    Covers covers;
    for (std::size_t i = list.calls.size(); i-- > 0;) {
        const DrawCall& call = list.calls[i];
        const Bounds reach = boundsOfCall(list, i, viewport).within(call.scissor).within(viewport);
        visibility.reach.include(reach);
        const Bounds shown = reach.isNone() ? reach : covers.cut(reach.roundedOut());
        visibility.scissors[i] = shown.isNone() ? Bounds::none() : call.scissor.within(shown);
        if (!isCover(call)) continue;
        for (const Bounds& quad : uprightQuadsOf(list, i)) covers.add(pixelsHeldBy(quad).within(call.scissor));
    }
    if (!list.calls.empty()) {
        visibility.backdrop = plainFillOf(list, 0, viewport);
        if (visibility.backdrop) visibility.scissors.front() = Bounds::none();
    }
    return visibility;
}

}  // namespace tolvo
