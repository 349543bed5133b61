#include "engine/texture/outline.h"

#include <algorithm>
#include <set>
#include <span>

#include "engine/core/polygons.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"

namespace tolvo {

namespace {

constexpr int kLeastOpaqueAlpha = 128;

/// A pixel, a corner between pixels (the top-left one of that pixel), or a step.
struct Spot {
    int x = 0;
    int y = 0;

    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    auto operator<=>(const Spot&) const = default;
};

/// Which of a picture's pixels are opaque.
struct Silhouette {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> isOpaque;

    void addRows(const Bitmap& rows) {
        width = rows.width;
        height += rows.height;
        const std::size_t known = isOpaque.size();
        isOpaque.resize(known + rows.pixels.size());
        std::transform(rows.pixels.begin(), rows.pixels.end(), isOpaque.begin() + static_cast<std::ptrdiff_t>(known),
                       [](Pixel pixel) { return pixel.a >= kLeastOpaqueAlpha; });
    }
};

/// Walks round the opaque areas of a picture, along the edges of their pixels.
class EdgeWalker {
public:
    explicit EdgeWalker(const Silhouette& picture) : picture_(picture), topEdgeWalked_(picture.isOpaque.size()) {}

    /// The corners of the loop that encloses most. Holes run the other way, so their areas count as negative.
    std::vector<Vec2> largestLoop() {
        std::vector<Vec2> largest;
        double largestArea = 0;
        for (int y = 0; y < picture_.height; ++y) {
            for (int x = 0; x < picture_.width; ++x) {
                if (!isOpaque({x, y}) || isOpaque({x, y - 1}) || topEdgeWalked_[indexOf({x, y})]) continue;
                std::vector<Vec2> loop = walkFrom({x, y});
                if (const double area = signedArea(loop); area > largestArea) {
                    largestArea = area;
                    largest = std::move(loop);
                }
            }
        }
        return largest;
    }

private:
    static constexpr Spot kEast{1, 0};

    std::size_t indexOf(Spot pixel) const { return static_cast<std::size_t>(pixel.y) * picture_.width + pixel.x; }

    bool isOpaque(Spot pixel) const {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < picture_.width && pixel.y < picture_.height &&
               picture_.isOpaque[indexOf(pixel)];
    }

    /// Whether the pixel that touches `corner` on the side of both steps is opaque.
    bool isOpaqueBetween(Spot corner, Spot ahead, Spot aside) const {
        const Spot diagonal = ahead + aside;
        return isOpaque(corner + Spot{std::min(diagonal.x, 0), std::min(diagonal.y, 0)});
    }

    /// Keeps the opaque pixels on its right.
    std::vector<Vec2> walkFrom(Spot start) {
        std::vector<Vec2> corners;
        Spot corner = start;
        Spot heading = kEast;
        do {
            if (heading == kEast) topEdgeWalked_[indexOf(corner)] = true;
            corner = corner + heading;
            const Spot right{-heading.y, heading.x};
            const Spot left{heading.y, -heading.x};
            if (!isOpaqueBetween(corner, heading, right)) {
                heading = right;
            } else if (isOpaqueBetween(corner, heading, left)) {
                heading = left;
            } else {
                continue;
            }
            corners.push_back({static_cast<double>(corner.x), static_cast<double>(corner.y)});
        } while (corner != start || heading != kEast);
        return corners;
    }

    const Silhouette& picture_;
    std::vector<bool> topEdgeWalked_;
};

/// Appends the points of `run`, the last aside, without which it would move by more than `tolerance`.
void simplify(std::span<const Vec2> run, double tolerance, std::vector<Vec2>& kept) {
    std::size_t farthest = 0;
    double farthestDistance = tolerance;
    for (std::size_t i = 1; i + 1 < run.size(); ++i) {
        if (const double away = distanceToSegment(run[i], run.front(), run.back()); away > farthestDistance) {
            farthestDistance = away;
            farthest = i;
        }
    }
    if (farthest == 0) {
        kept.push_back(run.front());
        return;
    }
    simplify(run.first(farthest + 1), tolerance, kept);
    simplify(run.subspan(farthest), tolerance, kept);
}

std::vector<Vec2> trace(const Silhouette& picture, double coarseness) {
    std::vector<Vec2> loop = EdgeWalker(picture).largestLoop();
    if (loop.empty()) return {};

    // The first point is always kept, so it had better be a true corner.
    const auto topLeft = std::ranges::min_element(loop, {}, [](Vec2 point) { return point.x + point.y; });
    std::rotate(loop.begin(), topLeft, loop.end());
    loop.push_back(loop.front());
    std::vector<Vec2> outline;
    simplify(loop, std::max(coarseness, 0.0), outline);

    // Where an area touches itself across a corner, the walk passes that corner twice.
    std::set<std::pair<double, double>> seen;
    std::erase_if(outline, [&](Vec2 point) { return !seen.emplace(point.x, point.y).second; });
    return outline;
}

}  // namespace

std::vector<Vec2> simplifyLine(const std::vector<Vec2>& points, double tolerance) {
    if (points.size() < 3) return points;
    std::vector<Vec2> kept;
    simplify(points, tolerance, kept);
    kept.push_back(points.back());
    return kept;
}

std::vector<Vec2> traceOutline(const Bitmap& bitmap, double coarseness) {
    Silhouette picture;
    picture.addRows(bitmap);
    return trace(picture, coarseness);
}

std::vector<Vec2> traceOutline(const FilePath& file, double coarseness) {
    const std::string bytes = files().readRequired(file);
    const Size size = checkPng(bytes).value_or(Size{});
    Silhouette picture;
    picture.isOpaque.reserve(static_cast<std::size_t>(size.width * size.height));
    const auto addStrip = [&picture](const Bitmap& strip) { picture.addRows(strip); };
    require(decodePngInStrips(bytes, addStrip), "the picture {} is damaged", file.name);
    return trace(picture, coarseness);
}

std::vector<Vec2> traceOutline(const ImageSheet& sheet, int frame, double coarseness) {
    const Bitmap whole = sheet.texture()->pixels();
    const Bounds region = sheet.paint(frame).region;
    const auto pixel = [](double share, int side) {
        return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * side));
    };
    const Spot first{pixel(region.xMin, whole.width), pixel(region.yMin, whole.height)};
    const Spot end{pixel(region.xMax, whole.width), pixel(region.yMax, whole.height)};
    if (end.x <= first.x || end.y <= first.y) return {};

    Bitmap cut(end.x - first.x, end.y - first.y);
    for (int y = 0; y < cut.height; ++y) std::copy_n(&whole.at(first.x, first.y + y), cut.width, &cut.at(0, y));

    const Size size = sheet.frameSize(frame);
    std::vector<Vec2> outline = traceOutline(cut, coarseness);
    for (Vec2& point : outline) point = {point.x * size.width / cut.width, point.y * size.height / cut.height};
    return outline;
}

}  // namespace tolvo
