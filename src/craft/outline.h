#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/line.h"
#include "engine/display/shape.h"
#include "engine/files/file_path.h"
#include "foundation/geometry/polygon.h"

/// Cutting paths: the points a piece's drag dot walks, from the part's outline file when one ships, or else
/// traced around the opaque area of the part's full-size picture, or at worst the picture's box. Every path is
/// resampled and thinned, so that the dot walks segments of about `kCutSpacing` units.
namespace tolvo::craft {

inline constexpr double kCutSpacing = 10;
/// The tracer's coarseness, in the picture's pixels.
inline constexpr double kTraceCoarseness = 2;

/// How far apart two places of a path may lie and still be one: a few roundings at the size of its coordinates, far
/// below any step of a walk. Every comparison of places along a path goes by it.
double pathTolerance(const std::vector<Vec2>& points);

/// The points of a path in walking order, read forward from 0 to `size() - 1`. A closed path, whose last point is
/// its first, can also be walked backward: index -1 is the last point but one, down to `1 - size()`, the first.
class CutPath {
public:
    CutPath() = default;
    explicit CutPath(std::vector<Vec2> points) : points_(std::move(points)), tolerance_(pathTolerance(points_)) {}

    /// The forward length.
    int size() const { return static_cast<int>(points_.size()); }
    bool empty() const { return points_.empty(); }
    /// For an index from `1 - size()` to `size() - 1`; throws for another.
    Vec2 at(int index) const;
    /// The forward index that `index` names.
    int forwardIndex(int index) const;
    const std::vector<Vec2>& points() const { return points_; }
    /// `pathTolerance` of the points.
    double tolerance() const { return tolerance_; }

private:
    std::vector<Vec2> points_;
    double tolerance_ = 0;
};

/// One mark of an edge group: a cut segment's strip, or a vertex's dot. It stands on its place and is turned
/// along the path.
class EdgeMark : public Group {
public:
    explicit EdgeMark(int id) : id(id) {}
    /// The mark's index on the path: of the segment's first point, or of the dot's vertex.
    const int id;
    /// The strip's rectangle, without fill until it is cut; or the dot's circle.
    Handle<Shape> tiedRect;
};

/// The marks of a path, one child each, in path order.
class EdgeGroup : public Group {
public:
    /// A path from a file is walked from its first point on; a traced one may go either way.
    bool directionFixed = false;
    EdgeMark& mark(int index) const;
    int numMarks() const { return numChildren(); }
};

struct CutOutline {
    EdgeGroup& edges;
    CutPath path;
};

/// Where a path came from, for the log and the tests.
enum class PathSource { File, Trace, Box };

/// The raw path of a part, before resampling, in the part's frame: units from the centre of a picture of
/// `thumbSize` laid over the full-size picture's top-left corner.
struct RawPath {
    std::vector<Vec2> points;
    PathSource source = PathSource::Box;
};

/// Turns a part's picture into its cutting path. A screen may give the cut manager another.
class OutlineGenerator {
public:
    virtual ~OutlineGenerator() = default;

    /// The edge group, made in `parent`, and the path. `imageHdPath` is dir + "/images_hd/" + name + ".png";
    /// `thumb` is the piece's thumb picture. This generator does not use the colour.
    virtual CutOutline createWithDot(Group& parent, const std::string& imageHdPath, const DisplayObject& thumb,
                                     std::string_view color) const;

    /// A line along the picture's outline, placed over `target` on the screen.
    Line& createWithLine(Group& parent, const std::string& imagePath, const DisplayObject& target) const;
    /// The outline placed over `target`, and the same in the picture's own frame.
    std::pair<Polygon, Polygon> createPolygon(const std::string& imagePath, const DisplayObject& target) const;
    /// Dots along the outline placed over `target`, turned by `rotation` and scaled by `scale` about its centre.
    Group& createDottedline(Group& parent, const std::string& imagePath, const DisplayObject& target, double scale,
                            double rotation) const;
};

/// dir + "/export/" + name + ".outline" among the resources for dir + "/images_hd/" + name + ".png"; nothing for
/// another path.
std::optional<FilePath> outlineFileOf(const std::string& imageHdPath);
/// Where the outline recorder keeps the file of a part picture in "images/" or "images_hd/" under the skeleton
/// folder: the same path below that folder, in the documents. A recorded file wins over the shipped one.
std::optional<FilePath> recordedOutlineFileOf(const std::string& imagePath);
/// The points of an outline file: a JSON array of at least three objects with the numbers "x" and "y". Nothing for
/// a missing file; nothing for a damaged or too short one, with the reason logged.
std::optional<std::vector<Vec2>> readOutlineFile(const FilePath& outlineFile);
/// The same of the file's text.
std::optional<std::vector<Vec2>> parseOutline(std::string_view text, std::string* fault = nullptr);
/// The trace of a listed picture's opaque area in listed units, moved by minus half `thumbSize`: a closed polygon
/// (first vertex repeated), or nothing when the trace gives no polygon.
std::optional<std::vector<Vec2>> tracedOutline(const std::string& imagePath, Size thumbSize);
/// The file, else the trace, else the box of `thumbSize`; logs which.
RawPath rawPathOf(const std::string& imageHdPath, Size thumbSize);

/// Each point and, on segments longer than 2, points every `step` along it; the last input point only where a
/// step lands on it.
std::vector<Vec2> resample(const std::vector<Vec2>& points, double step = 1);
/// The first point, and each later one at least `spacing` from the last kept.
std::vector<Vec2> thin(const std::vector<Vec2>& points, double spacing = kCutSpacing);
/// Resampled and thinned, and closed again when `closed`. Never shorter than three points for a raw path that
/// spans more than `kCutSpacing`.
std::vector<Vec2> cutPathOf(const RawPath& raw);

/// Fills the shape with a brush picture, tinted; a brush that is not shipped leaves the plain tint.
void fillWithBrush(Shape& shape, const std::string& brush, Color tint);

/// A strip for each segment of the path, in `parent`.
EdgeGroup& buildEdgeGroup(Group& parent, const CutPath& path);

}  // namespace tolvo::craft
