#include "engine/render/changes.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace tolvo {

namespace {

/// Each part costs a pass over the draw calls that reach it, so parts nearer than this are drawn as one.
constexpr double kNear = 32;
constexpr std::size_t kMostParts = 12;
/// Smooth edges fade out over a pixel beyond a triangle, and filtering may reach another.
constexpr double kFringe = 2;

/// A list's triangles, one after the other, whatever call they belong to.
class Triangles {
public:
    explicit Triangles(const DrawList& list) : list_(list) {
        callOf_.reserve(list.indices.size() / 3);
        for (std::size_t call = 0; call < list.calls.size(); ++call) {
            const std::size_t count = (list.endOf(call) - list.calls[call].firstIndex) / 3;
            callOf_.insert(callOf_.end(), count, static_cast<std::uint32_t>(call));
        }
    }

    std::size_t count() const { return callOf_.size(); }
    const DrawList& list() const { return list_; }
    std::size_t callIndex(std::size_t triangle) const { return callOf_[triangle]; }
    const DrawCall& call(std::size_t triangle) const { return list_.calls[callOf_[triangle]]; }

    /// Where its vertex `corner` lies, and its bytes.
    const Vertex& vertex(std::size_t triangle, int corner) const {
        return list_.vertexAt(call(triangle), 3 * triangle + corner);
    }

    bool hasSameVertex(std::size_t triangle, int corner, const Triangles& other, std::size_t theirs) const {
        const std::uint32_t mine = list_.indices[3 * triangle + corner];
        const std::uint32_t their = other.list_.indices[3 * theirs + corner];
        if (call(triangle).material.effect) {
            return std::memcmp(&list_.effectVertices[mine], &other.list_.effectVertices[their], sizeof(EffectVertex)) ==
                   0;
        }
        return std::memcmp(&list_.vertices[mine], &other.list_.vertices[their], sizeof(Vertex)) == 0;
    }

    Bounds bounds(std::size_t triangle, const Bounds& viewport) const {
        const DrawCall& drawn = call(triangle);
        if (drawn.material.movesVertices()) return viewport;
        return list_.boxOf(drawn, 3 * triangle, 3 * triangle + 3).grown(kFringe).within(drawn.scissor);
    }

    /// Where it shows `texels`, a part of its texture from 0 to 1 across it.
    Bounds shownPart(std::size_t triangle, const Bounds& texels, const Bounds& viewport) const {
        const Bounds whole = bounds(triangle, viewport);
        if (call(triangle).material.movesVertices() || texels == kEverywhere) return whole;
        const Vertex& a = vertex(triangle, 0);
        const Vertex& b = vertex(triangle, 1);
        const Vertex& c = vertex(triangle, 2);
        Bounds read = Bounds::none();
        for (const Vertex* corner : {&a, &b, &c}) read.include(Vec2{corner->u, corner->v});
        const Bounds cut = read.within(texels);
        if (cut.isNone()) return Bounds::none();
        // The triangle's texture coordinates map to its pixels by one affine map, unless it shows no area of the
        // texture.
        const double du1 = b.u - a.u;
        const double dv1 = b.v - a.v;
        const double du2 = c.u - a.u;
        const double dv2 = c.v - a.v;
        const double det = du1 * dv2 - du2 * dv1;
        if (std::abs(det) < 1e-12) return whole;
        Bounds box = Bounds::none();
        for (const Vec2 corner :
             {Vec2{cut.xMin, cut.yMin}, Vec2{cut.xMax, cut.yMin}, Vec2{cut.xMin, cut.yMax}, Vec2{cut.xMax, cut.yMax}}) {
            const double s = ((corner.x - a.u) * dv2 - du2 * (corner.y - a.v)) / det;
            const double t = (du1 * (corner.y - a.v) - dv1 * (corner.x - a.u)) / det;
            box.include(Vec2{a.x + s * (b.x - a.x) + t * (c.x - a.x), a.y + s * (b.y - a.y) + t * (c.y - a.y)});
        }
        return box.grown(kFringe).within(whole);
    }

private:
    const DrawList& list_;
    std::vector<std::uint32_t> callOf_;
};

/// Drawn with a texel that is wholly transparent, the pixel beneath stays as it was.
bool leavesTransparencyAlone(const Material& material) {
    const auto keepsDestination = [](BlendFactor factor) {
        return factor == BlendFactor::One || factor == BlendFactor::OneMinusSrcAlpha ||
               factor == BlendFactor::OneMinusSrcColor;
    };
    return material.texture != 0 && !material.effect && keepsDestination(material.blend.dstColor) &&
           keepsDestination(material.blend.dstAlpha);
}

bool hasSameMasks(const DrawList& a, const Material& mine, const DrawList& b, const Material& theirs) {
    for (int i = 0; i < mine.maskCount; ++i) {
        if (!(a.masks[mine.firstMask + i] == b.masks[theirs.firstMask + i])) return false;
    }
    return true;
}

enum class Likeness { Same, Recoloured, Different };

Likeness likenessOf(const Triangles& a, std::size_t i, const Triangles& b, std::size_t j) {
    const DrawCall& mine = a.call(i);
    const DrawCall& theirs = b.call(j);
    // The masks are compared by what they are, not by where they lie in their lists.
    Material comparable = theirs.material;
    comparable.firstMask = mine.material.firstMask;
    if (!(mine.material == comparable) || mine.scissor != theirs.scissor) return Likeness::Different;
    if (!hasSameMasks(a.list(), mine.material, b.list(), theirs.material)) return Likeness::Different;
    bool isRecoloured = false;
    for (int corner = 0; corner < 3; ++corner) {
        if (a.hasSameVertex(i, corner, b, j)) continue;
        // An effect's vertices carry more than a colour.
        const Vertex& before = a.vertex(i, corner);
        const Vertex& after = b.vertex(j, corner);
        const bool isMoved = before.x != after.x || before.y != after.y || before.u != after.u || before.v != after.v;
        if (isMoved || mine.material.effect) return Likeness::Different;
        isRecoloured = true;
    }
    return isRecoloured ? Likeness::Recoloured : Likeness::Same;
}

/// Two triangles that are the same have the same key; others seldom do.
std::uint64_t keyOf(const Triangles& list, std::size_t triangle) {
    std::uint64_t key = list.call(triangle).material.texture;
    const auto mix = [&key](std::uint64_t word) {
        key = (key ^ word) * 0x9E3779B97F4A7C15ULL;
        key ^= key >> 29;
    };
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = list.vertex(triangle, corner);
        std::uint64_t place = 0;
        std::uint64_t texel = 0;
        std::uint32_t color = 0;
        std::memcpy(&place, &vertex.x, sizeof place);
        std::memcpy(&texel, &vertex.u, sizeof texel);
        std::memcpy(&color, &vertex.color, sizeof color);
        mix(place);
        mix(texel);
        mix(color);
    }
    return key;
}

/// A run of a list's triangles, found by their keys: each key leads to the triangles that have it, in order.
class KeyedRun {
public:
    KeyedRun(const Triangles& list, std::size_t begin, std::size_t end)
        : begin_(begin), keys_(end - begin), next_(end - begin, kNone), slots_(std::bit_ceil(2 * (end - begin) + 1)) {
        for (std::size_t triangle = end; triangle-- > begin;) {
            keys_[triangle - begin] = keyOf(list, triangle);
            Slot* slot = slotOf(keys_[triangle - begin], true);
            next_[triangle - begin] = slot->first;
            slot->first = triangle;
        }
    }

    std::uint64_t keyAt(std::size_t triangle) const { return keys_[triangle - begin_]; }

    /// Calls `visit` on each triangle from `from` on that has `key`, in order, until it answers true, and gives that
    /// one. `from` may not go back from one call to the next.
    template <typename Visit>
    std::optional<std::size_t> find(std::uint64_t key, std::size_t from, const Visit& visit) {
        Slot* slot = slotOf(key, false);
        if (!slot) return std::nullopt;
        while (slot->first != kNone && slot->first < from) slot->first = next_[slot->first - begin_];
        // Triangles alike in their key but not drawn alike are few; past a handful, none is taken, which costs only
        // pixels drawn again.
        std::size_t triangle = slot->first;
        for (int tried = 0; triangle != kNone && tried < kMostTried; ++tried, triangle = next_[triangle - begin_]) {
            if (visit(triangle)) return triangle;
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    static constexpr int kMostTried = 8;

    struct Slot {
        std::uint64_t key = 0;
        std::size_t first = kNone;
        bool isUsed = false;
    };

    /// The slot of `key`, which is taken for it if it has none and `isAdded`. Half the slots at most are taken.
    Slot* slotOf(std::uint64_t key, bool isAdded) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = key & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.isUsed && slot.key == key) return &slot;
            if (!slot.isUsed) {
                if (!isAdded) return nullptr;
                slot = {.key = key, .first = kNone, .isUsed = true};
                return &slot;
            }
        }
    }

    std::size_t begin_;
    std::vector<std::uint64_t> keys_;
    std::vector<std::size_t> next_;
    std::vector<Slot> slots_;
};

/// Between the runs that are alike at either end of two lists, where each triangle of one is the same in the other,
/// at or after a place.
class Matches {
public:
    Matches(const Triangles& old, std::size_t oldBegin, std::size_t oldEnd, const Triangles& now, std::size_t begin,
            std::size_t end)
        : old_(old), now_(now), oldRun_(old, oldBegin, oldEnd), nowRun_(now, begin, end) {}

    /// The first triangle from `from` on of the new list that is the same as the old list's `triangle`.
    std::optional<std::size_t> nextInNow(std::size_t triangle, std::size_t from) {
        return nowRun_.find(oldRun_.keyAt(triangle), from, [&](std::size_t theirs) {
            return likenessOf(old_, triangle, now_, theirs) == Likeness::Same;
        });
    }

    /// The first triangle from `from` on of the old list that is the same as the new list's `triangle`.
    std::optional<std::size_t> nextInOld(std::size_t triangle, std::size_t from) {
        return oldRun_.find(nowRun_.keyAt(triangle), from, [&](std::size_t theirs) {
            return likenessOf(old_, theirs, now_, triangle) == Likeness::Same;
        });
    }

private:
    const Triangles& old_;
    const Triangles& now_;
    KeyedRun oldRun_;
    KeyedRun nowRun_;
};

/// Boxes of whole pixels, none of them near another.
class Parts {
public:
    explicit Parts(const Bounds& viewport) : viewport_(viewport) {}

    void add(const Bounds& box) {
        const Bounds visible = box.within(viewport_);
        if (!visible.hasArea()) return;
        parts_.push_back(absorbJoining(parts_, visible.roundedOut(), [](const Bounds& other, const Bounds& grown) {
            return other.grown(kNear).intersects(grown);
        }));
        if (parts_.size() > kMostParts) joinClosest();
    }

    std::vector<Bounds> take() { return std::move(parts_); }

    /// One part takes in the whole viewport, so that nothing more can change them.
    bool isWhole() const { return parts_.size() == 1 && parts_.front().encloses(viewport_); }

private:
    static double areaOf(const Bounds& box) { return box.width() * box.height(); }

    /// Joins the two parts whose box together is least larger than they are, and whatever that box then comes near.
    void joinClosest() {
        std::size_t first = 0;
        std::size_t second = 1;
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            for (std::size_t j = i + 1; j < parts_.size(); ++j) {
                Bounds joined = parts_[i];
                joined.include(parts_[j]);
                const double growth = areaOf(joined) - areaOf(parts_[i]) - areaOf(parts_[j]);
                if (growth < least) {
                    least = growth;
                    first = i;
                    second = j;
                }
            }
        }
        Bounds joined = parts_[first];
        joined.include(parts_[second]);
        parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(second));
        parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(first));
        add(joined);
    }

    Bounds viewport_;
    std::vector<Bounds> parts_;
};

}  // namespace

std::vector<Bounds> changedParts(const DrawList& before, const DrawList& after, const TextureParts& textures,
                                 const Bounds& viewport) {
    const Triangles old(before);
    const Triangles now(after);
    const std::size_t oldCount = old.count();
    const std::size_t count = now.count();
    const auto isAlike = [&](std::size_t i, std::size_t j) { return likenessOf(old, i, now, j) == Likeness::Same; };

    std::size_t first = 0;
    while (first < oldCount && first < count && isAlike(first, first)) ++first;
    std::size_t last = 0;
    while (first + last < oldCount && first + last < count && isAlike(oldCount - 1 - last, count - 1 - last)) ++last;

    Parts parts(viewport);
    // The same triangles as before change only where they show what was drawn again of their texture, and where
    // they show its ink if their colour changed.
    const std::size_t calls = after.calls.size();
    std::vector<std::optional<Bounds>> redrawn(calls);
    std::vector<std::optional<Bounds>> inked(calls);
    const auto partOf = [&](std::vector<std::optional<Bounds>>& known, const auto& find, std::size_t triangle) {
        std::optional<Bounds>& part = known[now.callIndex(triangle)];
        if (!part) part = find(now.call(triangle));
        return *part;
    };
    const auto addRedrawn = [&](std::size_t triangle) {
        const Bounds part = partOf(redrawn, textures.redrawn, triangle);
        if (!part.isNone()) parts.add(now.shownPart(triangle, part, viewport));
    };
    // What comes or goes changes the pixels it covers, or only where it shows ink: its texture's ink then or now.
    const auto addCovered = [&](const Triangles& list, std::size_t triangle, const auto& inkedOf) {
        if (!leavesTransparencyAlone(list.call(triangle).material)) {
            parts.add(list.bounds(triangle, viewport));
            return;
        }
        const Bounds part = inkedOf(triangle);
        if (!part.isNone()) parts.add(list.shownPart(triangle, part, viewport));
    };
    const auto inkedThen = [&](std::size_t triangle) { return textures.inkedBefore(old.call(triangle)); };
    const auto inkedNow = [&](std::size_t triangle) { return partOf(inked, textures.inked, triangle); };
    const auto addGone = [&](std::size_t triangle) { addCovered(old, triangle, inkedThen); };
    const auto addCome = [&](std::size_t triangle) { addCovered(now, triangle, inkedNow); };
    for (std::size_t i = 0; i < first; ++i) addRedrawn(i);
    for (std::size_t i = count - last; i < count; ++i) addRedrawn(i);
    // Set side by side, a triangle that is not the same as the one it stands beside goes, and the other comes.
    const auto addPaired = [&](std::size_t i, std::size_t j, Likeness likeness) {
        if (likeness == Likeness::Different) {
            addGone(i);
            addCome(j);
            return;
        }
        addRedrawn(j);
        if (likeness == Likeness::Recoloured) {
            const Bounds part = inkedNow(j);
            if (!part.isNone()) parts.add(now.shownPart(j, part, viewport));
        }
    };
    // Between them, what is the same in both is found in order, so that when something comes or goes while others
    // move, only what lies between changes. Where nothing turns up again, the triangles are set side by side. When
    // everything moves, as under a camera that pans, what lies furthest back, and is drawn first, soon makes the whole
    // viewport change, and the walk ends there.
    std::optional<Matches> matches;
    std::size_t i = first;
    std::size_t j = first;
    while (i < oldCount - last && j < count - last && !parts.isWhole()) {
        const Likeness likeness = likenessOf(old, i, now, j);
        if (likeness != Likeness::Same) {
            if (!matches) matches.emplace(old, first, oldCount - last, now, first, count - last);
            const std::optional<std::size_t> inNow = matches->nextInNow(i, j);
            const std::optional<std::size_t> inOld = matches->nextInOld(j, i);
            if (inNow && (!inOld || *inNow - j <= *inOld - i)) {
                while (j < *inNow) addCome(j++);
                continue;
            }
            if (inOld) {
                while (i < *inOld) addGone(i++);
                continue;
            }
        }
        addPaired(i++, j++, likeness);
    }
    while (i < oldCount - last && !parts.isWhole()) addGone(i++);
    while (j < count - last && !parts.isWhole()) addCome(j++);
    return parts.take();
}

Bounds boundsOfCall(const DrawList& list, std::size_t call, const Bounds& viewport) {
    const DrawCall& drawn = list.calls[call];
    if (drawn.material.movesVertices()) return viewport;
    return list.boxOf(drawn, drawn.firstIndex, list.endOf(call)).grown(kFringe);
}

}  // namespace tolvo
