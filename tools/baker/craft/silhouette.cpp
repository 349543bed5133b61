/*
 * Measures the opaque shape of a picture and offers the colour arithmetic for painting around it.
 * The constructor splits the pixels at half coverage into inside and outside, runs a distance
 * transform for each and merges the two into one signed field, which distance() reads. The unsplit
 * coverage is kept beside it for soft shadows. ringAround works straight from a picture's pixels
 * and needs no Silhouette.
 */
#include "tools/baker/craft/silhouette.h"

#include <cmath>
#include <limits>

namespace tolvo::baker {
namespace {

// Marks a cell that is no target. It outweighs any real squared distance, yet is finite, so that
// the subtraction in `meet` cannot become infinity minus infinity. A field without any target ends
// up with distances of 1e10.
constexpr double kFar = 1e20;
constexpr double kHalf = 0.5;

/// The squared distance of every cell to the nearest cell of `cells` that is 0, along one line, in place.
void squaredDistances(std::vector<double>& cells, std::vector<double>& scratch, std::vector<int>& hull,
                      std::vector<double>& bounds) {
    const int count = static_cast<int>(cells.size());
    // The last loop overwrites `cells` while it still needs the old values, so they are read from
    // this copy.
    scratch = cells;
    hull.assign(count, 0);
    bounds.assign(count + 1, 0);
    int top = 0;
    bounds[0] = -kFar;
    bounds[1] = kFar;
    // Each cell q stands for a parabola with its lowest point at q, raised by the cell's value;
    // this is where two of them cross. With values of 0 at 0 and 8 at 4 it is (8 + 16) / 8 = 3.
    const auto meet = [&](int q, int p) { return ((scratch[q] + q * q) - (scratch[p] + p * p)) / (2.0 * q - 2.0 * p); };
    for (int q = 1; q < count; ++q) {
        double at = meet(q, hull[top]);
        // If the new parabola takes over before the top one's range begins, the top one is lowest
        // nowhere and is dropped. A crossing lies at most about kFar / 2 from zero, so it stays
        // above bounds[0] and the first entry is never popped.
        while (at <= bounds[top]) {
            --top;
            at = meet(q, hull[top]);
        }
        ++top;
        hull[top] = q;
        bounds[top] = at;
        bounds[top + 1] = kFar;
    }
    top = 0;
    // Both q and the ranges only move forward, so the whole line takes time in proportion to its
    // length.
    for (int q = 0; q < count; ++q) {
        while (bounds[top + 1] < q) ++top;
        const double step = q - hull[top];
        cells[q] = step * step + scratch[hull[top]];
    }
}

/// The distance of every cell of a field to the nearest cell where `isTarget` holds.
std::vector<double> distancesTo(int width, int height, const std::vector<bool>& isTarget) {
    std::vector<double> field(isTarget.size());
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = isTarget[i] ? 0 : kFar;
    std::vector<double> line;
    std::vector<double> scratch;
    std::vector<int> hull;
    std::vector<double> bounds;
    // Columns come first and leave squared vertical distances, to which the row pass adds the
    // squared horizontal ones. A target 3 rows and 4 columns away gives 9, then 9 + 16 = 25, and
    // the root in the second pass makes it 5. Taking the root earlier would spoil the sum.
    for (int x = 0; x < width; ++x) {
        line.resize(height);
        for (int y = 0; y < height; ++y) line[y] = field[y * width + x];
        squaredDistances(line, scratch, hull, bounds);
        for (int y = 0; y < height; ++y) field[y * width + x] = line[y];
    }
    for (int y = 0; y < height; ++y) {
        line.assign(field.begin() + y * width, field.begin() + (y + 1) * width);
        squaredDistances(line, scratch, hull, bounds);
        for (int x = 0; x < width; ++x) field[y * width + x] = std::sqrt(line[x]);
    }
    return field;
}

double channel(std::uint32_t colour, int shift) {
    // The shift binds tighter than the mask, so the wanted byte is moved down first; a shift of 24
    // picks the alpha.
    return (colour >> shift & 0xff) / 255.0;
}

}  // namespace

Silhouette::Silhouette(const Picture& picture, int margin)
    : width_(picture.width()), height_(picture.height()), margin_(margin) {
    const auto pixels = picture.pixels();
    coverage_.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) coverage_[i] = channel(pixels[i], 24);

    const int fieldWidth = width_ + 2 * margin;
    const int fieldHeight = height_ + 2 * margin;
    std::vector<bool> inside(static_cast<std::size_t>(fieldWidth) * fieldHeight, false);
    for (int y = 0; y < height_; ++y) {
        // coverage() reads coverage_, which must be filled by now. An alpha of 128 counts as
        // inside and 127 does not; cells in the margin stay outside.
        for (int x = 0; x < width_; ++x) inside[(y + margin) * fieldWidth + x + margin] = coverage(x, y) >= kHalf;
    }
    std::vector<bool> outside(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) outside[i] = !inside[i];
    const std::vector<double> toInside = distancesTo(fieldWidth, fieldHeight, inside);
    const std::vector<double> toOutside = distancesTo(fieldWidth, fieldHeight, outside);
    distance_.resize(inside.size());
    // The edge runs half a pixel beyond the centres of the last cells on either side.
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // Next to a straight edge the nearest opposite centre is 1 away, so the inner pixel gets
        // -0.5 and the outer one 0.5, with zero on their common border.
        distance_[i] = inside[i] ? kHalf - toOutside[i] : toInside[i] - kHalf;
    }
}

double Silhouette::distance(int x, int y) const {
    const int fieldWidth = width_ + 2 * margin_;
    // Beyond the field the nearest border cell answers, so the distance stops growing there.
    const int column = std::clamp(x + margin_, 0, fieldWidth - 1);
    const int row = std::clamp(y + margin_, 0, height_ + 2 * margin_ - 1);
    return distance_[row * fieldWidth + column];
}

double Silhouette::coverage(int x, int y) const {
    // Pixels off the picture count as empty, which lets blurredCoverage ask for its grown border
    // without checks.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return coverage_[y * width_ + x];
}

std::vector<double> Silhouette::blurredCoverage(int grow, int radius) const {
    const int width = width_ + 2 * grow;
    const int height = height_ + 2 * grow;
    std::vector<double> values(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) values[y * width + x] = coverage(x - grow, y - grow);
    }
    // Three box blurs come close to a Gaussian one.
    std::vector<double> line;
    // `at` returns a reference to a cell, so the same code blurs rows and columns. The input is
    // copied to `line` first because the results overwrite the cells that the sliding window has
    // yet to subtract.
    const auto blurLine = [&](auto at, int length) {
        line.assign(length, 0);
        for (int i = 0; i < length; ++i) line[i] = at(i);
        double sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += i >= 0 && i < length ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            // The sum is divided by the full window even at the ends, so the shape fades there.
            // With a radius of 1 the values 0, 3, 6 become 1, 3, 3.
            at(i) = sum / (2 * radius + 1);
            const int out = i - radius;
            const int in = i + radius + 1;
            sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) blurLine([&](int i) -> double& { return values[y * width + i]; }, width);
        for (int x = 0; x < width; ++x) blurLine([&](int i) -> double& { return values[i * width + x]; }, height);
    }
    return values;
}

// The alpha byte of `colour` is ignored and `alpha` takes its place: white at 0.5 gives 128 in all
// four channels.
std::uint32_t premultiplied(std::uint32_t colour, double alpha) {
    const auto scaled = [&](int shift) {
        return static_cast<std::uint32_t>(std::lround(channel(colour, shift) * alpha * 255)) << shift;
    };
    return scaled(16) | scaled(8) | scaled(0) | static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24;
}

std::uint32_t mixed(std::uint32_t first, std::uint32_t second, double share) {
    const auto blend = [&](int shift) {
        const double value = channel(first, shift) * (1 - share) + channel(second, shift) * share;
        return static_cast<std::uint32_t>(std::lround(value * 255)) << shift;
    };
    return blend(16) | blend(8) | blend(0) | 0xff000000U;
}

std::vector<Vec2> ringAround(const Picture& picture, int count) {
    const auto pixels = picture.pixels();
    const Vec2 centre{picture.width() / 2.0, picture.height() / 2.0};
    const auto isInside = [&](Vec2 point) {
        const int x = static_cast<int>(std::floor(point.x));
        const int y = static_cast<int>(std::floor(point.y));
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
        return channel(pixels[y * picture.width() + x], 24) >= kHalf;
    };
    // Half the diagonal, so that a ray can reach the corners.
    const double reach = std::hypot(centre.x, centre.y);
    std::vector<Vec2> ring;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        // The vertical axis points down, hence the minus: the first ray goes up and the one after
        // a quarter of the count goes right.
        const Vec2 way{std::sin(angle), -std::cos(angle)};
        double last = 0;
        for (double along = 0; along <= reach; along += kHalf) {
            // The walk goes on past gaps, so the outermost inside point wins. If none is found,
            // the point is the centre itself.
            if (isInside(centre + way * along)) last = along;
        }
        const Vec2 point = way * last;
        ring.push_back({std::round(point.x * 10) / 10, std::round(point.y * 10) / 10});
    }
    // Closes the ring; `count` must be at least 1 for there to be a first point.
    ring.push_back(ring.front());
    return ring;
}

}  // namespace tolvo::baker
