#pragma once

#include <optional>
#include <vector>

namespace tolvo {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Shares out a square among rectangles that come and go, side by side on shelves of about their height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    std::optional<PixelRect> take(int width, int height);
    void giveBack(const PixelRect& rect);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        /// From left to right.
        std::vector<PixelRect> taken;
    };

    std::optional<PixelRect> takeFrom(Shelf& shelf, int width, int height) const;

    int side_;
    /// From top to bottom. None is empty.
    std::vector<Shelf> shelves_;
};

}  // namespace tolvo
