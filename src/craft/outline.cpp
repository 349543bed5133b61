/*
 * Finds the outline of a picture and turns it into cut paths, lines, polygons or dots. For a cut,
 * rawPathOf() picks a source, cutPathOf() evens out its points and buildEdgeGroup() lays a strip
 * along each segment; createWithDot() runs these in turn. The other makers trace the picture and
 * use placedOver() to set the trace over a target. Traced and boxed cut paths are measured from
 * the picture's centre, raw traces from its top-left corner and placed outlines on the screen, so
 * their points must not be mixed.
 */
#include "craft/outline.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/files/json.h"
#include "engine/texture/outline.h"
#include "engine/texture/texture.h"
#include "foundation/config/assets.h"
#include "foundation/geometry/util.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"

namespace tolvo::craft {
namespace {

constexpr double kStripWidth = 20;
// Makes a strip reach 2 units past each end of its segment, so that neighbouring strips overlap at
// the joint.
constexpr double kStripOverlap = 4;
constexpr double kLineWidth = 6;
constexpr double kDottedSpacing = 20;
constexpr double kDotRadius = 3;
constexpr const char* kPaperBrush = "/brushes/brush_paper_circle.png";
/// Beyond any picture's outline: a file past them is damaged, and would take without end to resample.
constexpr std::size_t kMostPoints = 10'000;
constexpr double kFarthest = 10'000;
// Limits the length apart from the count, as a few points far apart can still make resample() add
// very many.
constexpr double kLongest = 200'000;

std::vector<Vec2> closed(std::vector<Vec2> points) {
    if (!points.empty()) points.push_back(points.front());
    return points;
}

/// The trace in listed units from the picture's top-left corner, whatever density it was baked at.
std::vector<Vec2> traceInUnits(const std::string& imagePath) {
    const Size size = Image().listedSize(imagePath);
    std::vector<Vec2> outline = traceOutline(FilePath{imagePath}, kTraceCoarseness);
    const Size pixels = loadTexture({imagePath})->size();
    // A picture listed at 200 units and baked at 400 pixels gives 0.5, so the traced point (100,
    // 60) becomes (50, 30).
    const Vec2 unitsPerPixel{size.width / pixels.width, size.height / pixels.height};
    for (Vec2& point : outline) point = {point.x * unitsPerPixel.x, point.y * unitsPerPixel.y};
    return outline;
}

/// The outline turned about the target's screen position by `rotation`, after moving its top-left corner to the
/// target's.
Polygon placedOver(const std::string& imagePath, const DisplayObject& target, double rotation) {
    Polygon polygon(traceInUnits(imagePath));
    const Vec2 center = target.localToContent();
    // For a target of 100 by 80 centred at (300, 200) the outline moves by (250, 160). This has to
    // come before the rotation, as it takes the target's box as upright.
    polygon.move(center - Vec2{target.width() / 2, target.height() / 2});
    if (polygon.isLegal()) polygon.rotate(toRadians(rotation), center);
    return polygon;
}

}  // namespace

void fillWithBrush(Shape& shape, const std::string& brush, Color tint) {
    // A brush that is not shipped leaves the plain tint.
    if (Image().getImageInfo(brush)) shape.setFill(FilePath{brush});
    shape.fillColor = tint;
}

double pathTolerance(const std::vector<Vec2>& points) {
    // Doubles round at about 1e-16 of a value; a few hundred roundings stay well under this.
    constexpr double kRoundings = 1e-12;
    // Starting at 1 keeps the tolerance above zero for a path close to the origin. Coordinates up
    // to 500 give 5e-10.
    double size = 1;
    for (const Vec2& point : points) size = std::max({size, std::abs(point.x), std::abs(point.y)});
    return size * kRoundings;
}

Vec2 CutPath::at(int index) const {
    return points_[forwardIndex(index)];
}

// Negative indexes count back from the point before the last: with 10 points, -1 is point 8 and -9
// is point 0. On a closed path the last point repeats the first, so -1 is the true neighbour of
// the start.
int CutPath::forwardIndex(int index) const {
    const int n = size();
    require(index < n && index > -n, "the path of {} points has no point {}", n, index);
    return index >= 0 ? index : n - 1 + index;
}

// Throws std::bad_cast if the child is not an EdgeMark.
EdgeMark& EdgeGroup::mark(int index) const {
    return dynamic_cast<EdgeMark&>(child(index));
}

// Turns "a/images_hd/b.png" into "a/export/b.outline". A path that does not fit the pattern has no
// such file.
std::optional<FilePath> outlineFileOf(const std::string& imageHdPath) {
    static const std::regex pattern("(.*)/images_hd/(.*)\\.png");
    std::smatch match;
    if (!std::regex_match(imageHdPath, match, pattern)) return std::nullopt;
    return FilePath{match[1].str() + "/export/" + match[2].str() + ".outline"};
}

// Takes pictures from images and images_hd alike: "assets/spine/duck/images_hd/wing.png" gives
// "duck/export/wing.outline" in the documents folder.
std::optional<FilePath> recordedOutlineFileOf(const std::string& imagePath) {
    static const std::regex pattern(".*assets/spine/(.*)/images(_hd)?/(.*)\\.png");
    std::smatch match;
    if (!std::regex_match(imagePath, match, pattern)) return std::nullopt;
    return FilePath{match[1].str() + "/export/" + match[3].str() + ".outline", BaseDir::Documents};
}

// Gives all the points or none: the first fault ends the reading, and its reason goes to `fault`
// unless that is null. Points are numbered from 1 in the reasons.
std::optional<std::vector<Vec2>> parseOutline(std::string_view text, std::string* fault) {
    const auto failing = [fault](std::string reason) -> std::optional<std::vector<Vec2>> {
        if (fault) *fault = std::move(reason);
        return std::nullopt;
    };
    const auto document = json::parse(text);
    if (!document) return failing("it is not JSON");
    const auto items = document->is_array() ? json::list(*document) : std::nullopt;
    if (!items) return failing("it is not a list");
    if (items->size() > kMostPoints) return failing(fmt::format("it holds {} points", items->size()));
    std::vector<Vec2> points;
    double length = 0;
    for (const Json& item : *items) {
        const auto x = json::number(item, "x"), y = json::number(item, "y");
        if (!x || !y) return failing(fmt::format("point {} is not two numbers", points.size() + 1));
        if (std::abs(*x) > kFarthest || std::abs(*y) > kFarthest) {
            return failing(fmt::format("point {} lies too far out", points.size() + 1));
        }
        if (!points.empty()) length += distance(points.back(), {*x, *y});
        points.push_back({*x, *y});
    }
    if (points.size() < 3) return failing(fmt::format("it holds {} points, fewer than 3", points.size()));
    if (length > kLongest) return failing("it runs too long");
    return points;
}

std::optional<std::vector<Vec2>> readOutlineFile(const FilePath& outlineFile) {
    // A file that is absent or cannot be read gives nothing without a log entry; only a damaged
    // one is logged. Either way the caller can try its next source.
    const auto text = files().isFile(outlineFile) ? files().read(outlineFile) : std::nullopt;
    if (!text) return std::nullopt;
    std::string fault;
    auto points = parseOutline(*text, &fault);
    if (!points) Log().error(fmt::format("the outline \"{}\" is damaged: {}", outlineFile.name, fault));
    return points;
}

std::optional<std::vector<Vec2>> tracedOutline(const std::string& imagePath, Size thumbSize) {
    std::vector<Vec2> outline = traceInUnits(imagePath);
    // Moves the origin from the top-left corner to the centre: for a thumb of 200 by 100 the
    // corner becomes (-100, -50).
    for (Vec2& point : outline) point -= Vec2{thumbSize.width / 2, thumbSize.height / 2};
    const Polygon polygon(outline);
    if (!polygon.isLegal()) return std::nullopt;
    return closed(polygon.vertices());
}

// Tries the recorded file, the shipped file, a trace and at last the plain box, so there is a path
// for every picture. The first source that is good enough wins, which lets a recorded outline
// replace the shipped one.
RawPath rawPathOf(const std::string& imageHdPath, Size thumbSize) {
    const auto shipped = outlineFileOf(imageHdPath);
    debugLine("outline:createWithDot --------> " + (shipped ? shipped->name : imageHdPath));
    for (const auto& file : {recordedOutlineFileOf(imageHdPath), shipped}) {
        if (!file) continue;
        if (auto points = readOutlineFile(*file)) {
            const RawPath raw{std::move(*points), PathSource::File};
            // Three valid points may still lie so close together that thinning leaves fewer, so
            // the finished cut path is measured, not the raw one.
            if (cutPathOf(raw).size() >= 3) return raw;
            Log().error(fmt::format("the outline \"{}\" is shorter than a cut", file->name));
        }
    }
    if (auto traced = tracedOutline(imageHdPath, thumbSize)) {
        RawPath raw{std::move(*traced), PathSource::Trace};
        if (cutPathOf(raw).size() >= 3) return raw;
    }
    Log().error(fmt::format("\"{}\" gives no outline; its box is cut instead", imageHdPath));
    return {closed(util::cornersOf(Bounds::around({}, thumbSize))), PathSource::Box};
}

// Gives each segment's start and then a point every `step` along it: from (0, 0) to (10, 0) with
// step 4 it gives 0, 4 and 8. The segment's end comes in as the start of the next one, so the
// path's last point is usually left out. `step` must be above 0, or the inner loop would not end.
std::vector<Vec2> resample(const std::vector<Vec2>& points, double step) {
    std::vector<Vec2> result;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i], to = points[i + 1];
        result.push_back(from);
        const double length = distance(from, to);
        if (length <= 2) continue;
        const Vec2 direction = (to - from) / length;
        for (double along = step; along <= std::floor(length); along += step)
            result.push_back(from + direction * along);
    }
    // A lone point has no segment, so the loop above has not added it.
    if (points.size() == 1) result.push_back(points.front());
    return result;
}

// Measures from the last point kept, not from the one before, so short steps add up: points at 0,
// 8, 16 and 24 with spacing 20 leave 0 and 24. The last point may be dropped, and the way back to
// the start may be shorter than `spacing`.
std::vector<Vec2> thin(const std::vector<Vec2>& points, double spacing) {
    std::vector<Vec2> kept;
    for (const Vec2& point : points) {
        if (kept.empty() || distance(kept.back(), point) >= spacing) kept.push_back(point);
    }
    return kept;
}

std::vector<Vec2> cutPathOf(const RawPath& raw) {
    std::vector<Vec2> points = thin(resample(raw.points));
    // A path from a file is not closed here and may end away from its start. The others are
    // closed, because resample() tends to drop their repeated start.
    if (raw.source != PathSource::File) {
        // A box too small to thin keeps its corners.
        if (raw.source == PathSource::Box && points.size() < 4) points = {raw.points.begin(), raw.points.end() - 1};
        // A path that the resampling already brought back to its start is closed: its start again would make a
        // segment of no length, which a walk passes without cutting, so that every later strip was one behind.
        if (points.size() < 2 || distance(points.back(), points.front()) > pathTolerance(points)) {
            points = closed(std::move(points));
        } else {
            // The two may still differ by rounding; the copy makes the last point equal the first
            // exactly.
            points.back() = points.front();
        }
    }
    return points;
}

// A path of n points gives n - 1 marks, and mark i covers the way from point i to point i + 1. A
// segment from (0, 0) to (0, 30) gets its mark at (0, 15), turned by 90 degrees, with a strip 34
// long and 20 wide.
EdgeGroup& buildEdgeGroup(Group& parent, const CutPath& path) {
    auto& edges = parent.add<EdgeGroup>();
    for (int i = 0; i + 1 < path.size(); ++i) {
        const Vec2 from = path.at(i), to = path.at(i + 1);
        auto& mark = edges.add<EdgeMark>(i);
        mark.setPosition(lerp(from, to, 0.5));
        mark.setRotation(toDegrees(std::atan2(to.y - from.y, to.x - from.x)));
        Rect& strip = display::newRect(mark, {}, {distance(from, to) + kStripOverlap, kStripWidth});
        strip.isVisible = false;
        mark.tiedRect = strip;
    }
    return edges;
}

// The marks take the path's points as positions in `parent`. A traced or boxed path is centred on
// the origin, so it lies on the picture when the picture's centre is at the origin of `parent`.
CutOutline OutlineGenerator::createWithDot(Group& parent, const std::string& imageHdPath, const DisplayObject& thumb,
                                           std::string_view /*color*/) const {
    const RawPath raw = rawPathOf(imageHdPath, thumb.size());
    CutPath path(cutPathOf(raw));
    EdgeGroup& edges = buildEdgeGroup(parent, path);
    edges.directionFixed = raw.source == PathSource::File;
    return {edges, std::move(path)};
}

Line& OutlineGenerator::createWithLine(Group& parent, const std::string& imagePath, const DisplayObject& target) const {
    std::vector<Vec2> points = closed(placedOver(imagePath, target, target.rotation()).vertices());
    std::ranges::reverse(points);
    // An empty trace stops here, before the first two points are read. Unlike a cut, the line has
    // no box to fall back on.
    require(points.size() >= 2, "\"{}\" has no outline to draw", imagePath);
    Line& line = display::newLine(parent, points[0], points[1]);
    for (std::size_t i = 2; i < points.size(); ++i) line.append(points[i]);
    line.strokeWidth = kLineWidth;
    line.strokeColor = kBlack.withAlpha(0.5);
    return line;
}

// The first polygon lies over the target on the screen; the second is the same trace, unmoved and
// unturned, from the picture's top-left corner.
std::pair<Polygon, Polygon> OutlineGenerator::createPolygon(const std::string& imagePath,
                                                            const DisplayObject& target) const {
    return {placedOver(imagePath, target, target.rotation()), Polygon(traceInUnits(imagePath))};
}

Group& OutlineGenerator::createDottedline(Group& parent, const std::string& imagePath, const DisplayObject& target,
                                          double scale, double rotation) const {
    Polygon polygon = placedOver(imagePath, target, rotation);
    if (polygon.isLegal()) polygon.scale(scale);
    // Closed before resampling so that the side back to the start gets dots too, then closed again
    // because thinning may drop the repeated start.
    const std::vector<Vec2> points = closed(thin(resample(closed(polygon.vertices())), kDottedSpacing));
    Group& dots = display::newGroup(parent);
    // Stops before the last point, which repeats the first: four kept points become five when
    // closed and give four dots.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        fillWithBrush(display::newCircle(dots, points[i], kDotRadius), image(kPaperBrush), hex2rgb("444444"));
    }
    return dots;
}

}  // namespace tolvo::craft
