/*
 * Packs rectangles into a square by first fit on two levels: shelves down the square, and
 * rectangles along each shelf. One gap search serves both, and relies on both lists staying sorted
 * by position. A request tries existing shelves of a close height before opening a new one, and a
 * shelf goes once its last rectangle is given back.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>

namespace tolvo {

namespace {

constexpr int kShelfStep = 8;

/// The first gap of `length` between `items`, which are in order along a side: its place among them, and its start.
template <typename Item>
std::optional<std::pair<int, int>> findGap(const std::vector<Item>& items, int Item::*start, int Item::*extent,
                                           int length, int side) {
    int index = 0;
    int from = 0;
    for (const Item& item : items) {
        if (item.*start - from >= length) break;
        from = item.*start + item.*extent;
        ++index;
    }
    // After a break this holds anyway; it decides only for the space behind the last item.
    if (from + length > side) return std::nullopt;
    return std::pair{index, from};
}

}  // namespace

std::optional<PixelRect> ShelfPacker::take(int width, int height) {
    // Checked before a shelf is inserted, since a rectangle too wide for it would leave it empty.
    if (width > side_) return std::nullopt;
    const auto takeFromShelfUpTo = [&](int highest) -> std::optional<PixelRect> {
        for (Shelf& shelf : shelves_) {
            if (shelf.height < height || shelf.height > highest) continue;
            if (const auto rect = takeFrom(shelf, width, height)) return rect;
        }
        return std::nullopt;
    };

    // A height of 20 needs a shelf of 24, and existing ones up to 24 + 12 = 36 will do, so 24 or
    // 32.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (const auto rect = takeFromShelfUpTo(shelfHeight + shelfHeight / 2)) return rect;
    const auto gap = findGap(shelves_, &Shelf::y, &Shelf::height, shelfHeight, side_);
    // No height is left for a new shelf, so a much taller one is accepted, at the cost of the
    // space above or below.
    if (!gap) return takeFromShelfUpTo(side_);
    return takeFrom(*shelves_.insert(shelves_.begin() + gap->first, {gap->second, shelfHeight}), width, height);
}

// Finds the rectangle by its position alone, so `rect` must be one that `take` returned and that
// is still held.
void ShelfPacker::giveBack(const PixelRect& rect) {
    const auto shelf = std::ranges::find(shelves_, rect.y, &Shelf::y);
    std::erase_if(shelf->taken, [&](const PixelRect& taken) { return taken.x == rect.x; });
    if (shelf->taken.empty()) shelves_.erase(shelf);
}

std::optional<PixelRect> ShelfPacker::takeFrom(Shelf& shelf, int width, int height) const {
    const auto gap = findGap(shelf.taken, &PixelRect::x, &PixelRect::width, width, side_);
    if (!gap) return std::nullopt;
    // Inserting at the gap's index keeps the shelf sorted from left to right.
    return *shelf.taken.insert(shelf.taken.begin() + gap->first, {gap->second, shelf.y, width, height});
}

}  // namespace tolvo
