/*
 * Traces the edge of a picture's opaque area and strokes it with white dashes. The sides of the
 * edge pixels are collected first, then taken out loop by loop, and each loop is smoothed into one
 * shared path. The picture itself finally serves as a mask.
 */
#include "tools/baker/families/pieces/dashed_outline.h"

#include <array>
#include <map>
#include <vector>

namespace tolvo::baker {
namespace {

constexpr double kWashAlpha = 0.14;
/// Corners averaged into one point of the line, which irons out the pixels' steps.
constexpr std::size_t kSmoothing = 4;

using Corner = std::pair<int, int>;
using Borders = std::multimap<Corner, Corner>;

/// The pixel sides between opaque and clear, each leading clockwise round the opaque area.
Borders findBorders(const Picture& picture) {
    const auto pixels = picture.pixels();
    const int width = picture.width();
    const int height = picture.height();
    // Whatever lies outside the picture counts as clear, so an area that touches the picture's
    // edge still gets a closed border.
    const auto isOpaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && pixels[y * width + x] >> 24 >= 128;
    };
    Borders borders;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isOpaque(x, y)) continue;
            if (!isOpaque(x, y - 1)) borders.insert({{x, y}, {x + 1, y}});
            if (!isOpaque(x + 1, y)) borders.insert({{x + 1, y}, {x + 1, y + 1}});
            if (!isOpaque(x, y + 1)) borders.insert({{x + 1, y + 1}, {x, y + 1}});
            if (!isOpaque(x - 1, y)) borders.insert({{x, y + 1}, {x, y}});
        }
    }
    return borders;
}

// Follows sides from end to start, erasing each, until none leads on. As many sides enter a corner
// as leave it, so the walk can only end where it began, and what remains is again closed loops.
// Two pixels that touch at a corner give it two sides, hence the multimap.
std::vector<Vec2> takeLoop(Borders& borders) {
    std::vector<Vec2> loop;
    for (auto side = borders.begin(); side != borders.end();) {
        const Corner next = side->second;
        loop.push_back({static_cast<double>(next.first), static_cast<double>(next.second)});
        borders.erase(side);
        side = borders.find(next);
    }
    return loop;
}

// Each point is the mean of four corners in a row, wrapping at the end. The loop round a single
// pixel has just four, so it shrinks to the pixel's centre.
void addSmoothed(cairo_t* context, const std::vector<Vec2>& loop) {
    cairo_new_sub_path(context);
    for (std::size_t index = 0; index < loop.size(); ++index) {
        Vec2 mean;
        for (std::size_t step = 0; step < kSmoothing; ++step) mean += loop[(index + step) % loop.size()] / kSmoothing;
        cairo_line_to(context, mean.x, mean.y);
    }
    cairo_close_path(context);
}

}  // namespace

Picture dashedOutline(const Picture& picture, double width) {
    Picture outline(picture.size());
    cairo_t* context = outline.context();
    cairo_set_source_rgba(context, 1, 1, 1, kWashAlpha);
    cairo_paint(context);

    for (Borders borders = findBorders(picture); !borders.empty();) addSmoothed(context, takeLoop(borders));
    const std::array dashes{3.2 * width, 1.8 * width};
    cairo_set_dash(context, dashes.data(), dashes.size(), 0);
    // The line is centred on the edge, so it is drawn twice as wide: the mask below cuts off the
    // outer half.
    cairo_set_line_width(context, 2 * width);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_stroke(context);

    cairo_set_operator(context, CAIRO_OPERATOR_DEST_IN);
    outline.draw(picture, outline.bounds());
    return outline;
}

}  // namespace tolvo::baker
