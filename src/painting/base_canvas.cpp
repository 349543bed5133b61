/*
 * Turns finger strokes and lists of points into meshes of brush stamps or ribbons, and paints them
 * on a snapshot that keeps the pixels. Touches pass through beginStroke, continueStroke and
 * endStroke: raw points gather in points_, smoothing turns them into samples, stampMesh makes a
 * square for each, and paint() puts the mesh on the picture. What is left in points_,
 * smoothPoints_ and lastP_ carries the curve from one move to the next, until endStroke or
 * clearData resets it. The methods named Directly work on the points they are given and leave that
 * state alone.
 */
#include "painting/base_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/geometry/util.h"
#include "foundation/helpers/display_tree.h"

namespace tolvo::painting {
namespace {

constexpr Color kMarkRed{1, 0, 0, 1};
constexpr double kDebugDotRadius = 8;
constexpr const char* kArrowFile = "assets/test/arrow.png";

/// A brush that steps more finely than the canvas samples makes the sampling step finer too.
constexpr double kFineStepShare = 0.75;
/// Points nearer than this count as one in a ribbon.
constexpr double kSamePoint = 0.0001;

/// The corners of a stamp as a share of its side, and where each shows its picture.
constexpr Vec2 kCorners[] = {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5}};
constexpr Vec2 kCornerUvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// Two triangles that share the diagonal between corners 1 and 2.
constexpr int kQuadIndices[] = {0, 1, 2, 1, 2, 3};

/// A whole number of degrees from −180 to 180, and tenths of a degree up to one more.
double randomDegrees() {
    const int degrees = rng().integer(-180, 180);
    return degrees + rng().integer(0, 10) / 10.0;
}

/// The turn of the sample at `index` along the line through the samples, in degrees. A lone sample has no line.
double trackDegrees(const std::vector<Vec2>& samples, std::size_t index) {
    if (samples.size() < 2) return 0;
    // The last sample has no next one, so it repeats the turn before it: of 4 samples, index 3
    // uses samples 2 and 3, just as index 2 does.
    const std::size_t from = std::min(index, samples.size() - 2);
    const Vec2 step = samples[from + 1] - samples[from];
    return toDegrees(std::atan2(step.y, step.x));
}

Vec2 signs(Vec2 scale) {
    // Zero counts as positive, so the product of the signs can turn a rotation round but never
    // cancel it.
    return {scale.x < 0 ? -1.0 : 1.0, scale.y < 0 ? -1.0 : 1.0};
}

}  // namespace

void requireDistance(const BaseBrush& brush) {
    // Written so that a size or spacing that is not a number is refused too.
    require(brush.size > 0 && brush.getDistance() >= BaseBrush::kLeastDistance,
            "A brush needs a size above 0 and a distance of at least {}, not {} × {}", BaseBrush::kLeastDistance,
            brush.size, brush.spacing);
}

BaseCanvas::BaseCanvas(Size size, std::optional<BaseBrush> brush) : BaseCanvas(size, brush, WithoutPicture{}) {
    Snapshot& snapshot = display::newSnapshot(*this, size);
    // The pixels keep the picture; kept stamps would only pile up.
    snapshot.setCanvasMode(CanvasMode::Discard);
    snapshot.invalidateCanvas();
    snapshot_ = &snapshot;
    setView(snapshot);
    // The other constructor has already taken the brush, but listening waits until the snapshot is
    // in place as the view.
    if (brush) listenToFingers();
}

BaseCanvas::BaseCanvas(Size size, std::optional<BaseBrush> brush, WithoutPicture) : size_(size) {
    if (brush) takeBrush(std::move(*brush));
}

void BaseCanvas::setBrush(BaseBrush brush) {
    takeBrush(std::move(brush));
    listenToFingers();
}

void BaseCanvas::takeBrush(BaseBrush brush) {
    requireDistance(brush);
    // Everything that can be refused or fail to load comes before the members change, so after an
    // error the canvas still has its old brush and pictures. The default fill is first, then the
    // paints in their order.
    std::vector<TexturePtr> pictures{loadTexture(FilePath{brush.defaultFill})};
    for (const std::string& file : brush.fillPaint) pictures.push_back(loadTexture(FilePath{file}));
    brush_ = std::move(brush);
    brushPictures_ = std::move(pictures);
    hasBrush_ = true;
}

void BaseCanvas::setSpacing(double step) {
    // A step that is not a number fails this comparison too.
    require(step >= BaseBrush::kLeastDistance, "A canvas needs a sampling step of at least {}, not {}",
            BaseBrush::kLeastDistance, step);
    spacing_ = step;
}

void BaseCanvas::listenToFingers() {
    // Dropping the old listener first means that a second call, as when the brush changes, does
    // not handle each touch twice.
    listener_.disconnect();
    if (!hasBrush_ || !canListen()) return;
    listener_ = touch.listen(*this, [this](const TouchEvent& event) { return handleTouch(event); });
}

void BaseCanvas::setMode(BrushMode mode) {
    mode_ = mode;
    brush_.setMode(mode);
}

void BaseCanvas::placeInView(DisplayObject& object, Vec2 at, bool keepSigns) const {
    const Group* parent = object.parent();
    const Vec2 parentScale = parent ? getWorldScale(*parent) : Vec2{1, 1};
    const double parentRotation = parent ? getWorldRotation(*parent) : 0;
    const Vec2 ownScale = getWorldScale(*this);
    // Makes up for the change of parent, so the object keeps its size on screen: from a parent at
    // scale 1 to a canvas at scale 2, it is scaled by 0.5.
    Vec2 ratio{parentScale.x / ownScale.x, parentScale.y / ownScale.y};
    if (!keepSigns) ratio = {std::abs(ratio.x), std::abs(ratio.y)};
    // Code may paint on a canvas that has no view yet; its own space stands in.
    const DisplayObject& frame = view_ ? *view_ : static_cast<const DisplayObject&>(*this);
    object.setPosition(frame.contentToLocal(at));
    object.scale(ratio.x, ratio.y);
    // A mirror along one axis reverses the sense of a turn, so a correction of 30 degrees becomes
    // −30; mirrors along both cancel out, as −1 × −1 = 1.
    const Vec2 flip = keepSigns ? signs(object.scales()) : Vec2{1, 1};
    object.rotate((parentRotation - getWorldRotation(*this)) * flip.x * flip.y);
}

void BaseCanvas::paint(DisplayObject& object, Vec2 at) {
    // Must come before the insert, because it reads the scale and rotation of the parent that the
    // object is about to leave.
    placeInView(object, at, false);
    snapshot_->canvas().insert(object);
    snapshot_->invalidateCanvas();
    isDirty_ = true;
}

void BaseCanvas::invalidate() {
    snapshot_->invalidateCanvas();
}

void BaseCanvas::clear() {
    // Stamps are not kept as objects, so there is nothing to remove; a rectangle as large as the
    // canvas erases the pixels instead.
    Rect& wipe = display::newRect(snapshot_->canvas(), {}, size_);
    wipe.blendMode = kBlendErase;
    snapshot_->invalidateCanvas();
}

void BaseCanvas::draw(Vec2 at) {
    if (onDraw) onDraw(at);
}

bool BaseCanvas::handleTouch(const TouchEvent& event) {
    if (!drawable) return false;
    if (event.phase == TouchPhase::Began) {
        beginStroke(event);
    } else if (event.phase == TouchPhase::Moved) {
        continueStroke(event);
    } else if (isStroking_) {
        endStroke(event);
    } else {
        // A finger that lifts here without having painted here leaves the picture alone.
        return false;
    }
    return true;
}

// Like handleTouch, but a stroke can start only where `area` agrees. After that the area is not
// asked again, so the finger may leave it and go on painting. A finger that slides in starts its
// stroke at that spot, with the hooks called in the same order as for a touch that began there.
bool BaseCanvas::handleTouchInside(const TouchEvent& event, const StartArea& area) {
    if (!drawable) return false;
    const Vec2 at = event.position;
    if (event.phase == TouchPhase::Began) {
        if (!area(at)) return false;
        beginStroke(event);
        onStrokeBegun(at);
    } else if (event.phase == TouchPhase::Moved) {
        if (!isFocused_) {
            if (!area(at)) {
                clearData();
                return false;
            }
            isFocused_ = true;
            touches().setFocus(*this, event.id);
            noTracking_ = true;
            isStroking_ = true;
            lastP_ = at;
            onStrokeStart();
            onStrokeBegun(at);
        }
        addPoint(at);
        drawPoints();
        onStrokeMoved(at);
    } else if (isStroking_) {
        endStroke(event);
    } else {
        return false;
    }
    return true;
}

void BaseCanvas::beginStroke(const TouchEvent& event) {
    isFocused_ = true;
    touches().setFocus(*this, event.id);
    addPoint(event.position);
    lastP_ = event.position;
    // Stays true until drawMeshPoints paints something, which is how endStroke tells a tap from a
    // stroke.
    noTracking_ = true;
    isStroking_ = true;
    onStrokeStart();
}

void BaseCanvas::continueStroke(const TouchEvent& event) {
    if (!isFocused_) {
        // A finger that slid on starts its stroke here, and stamps where it lifts if it stamps nothing else.
        isFocused_ = true;
        touches().setFocus(*this, event.id);
        noTracking_ = true;
        isStroking_ = true;
        onStrokeStart();
    }
    // A finger that slid on has no last sample yet, so distances are measured from where it came
    // in.
    if (!lastP_) lastP_ = event.position;
    addPoint(event.position);
    drawPoints();
}

void BaseCanvas::endStroke(const TouchEvent& event) {
    isStroking_ = false;
    // A tap, or a move too short to have painted, gets its single stamp here and no
    // onStrokeCommit.
    if (noTracking_) {
        drawMeshElement(event.position);
    } else {
        onStrokeCommit();
    }
    // The points go before the release hooks run, so these find the stroke already over; the
    // finger's focus is let go only after them.
    points_.clear();
    smoothPoints_.clear();
    lastP_.reset();
    connectingLine_ = false;
    if (onDrawRelease) onDrawRelease(event.position);
    onStrokeReleased();
    touches().releaseFocus(event.id);
    isFocused_ = false;
}

// Abandons a stroke: unlike endStroke it adds no stamp and calls no hook, but what is already
// painted stays.
void BaseCanvas::clearData() {
    isStroking_ = false;
    points_.clear();
    smoothPoints_.clear();
    lastP_.reset();
    connectingLine_ = false;
    touches().releaseFocus(*this);
    isFocused_ = false;
}

void BaseCanvas::drawPoints() {
    calculateSmoothLinePoints();
    // A single sample waits in smoothPoints_ for the next move, which adds to it, because one
    // sample alone has no direction to follow.
    if (smoothPoints_.size() < 2) return;
    drawMeshPoints(smoothPoints_);
    smoothPoints_.clear();
}

std::optional<std::vector<Vec2>> BaseCanvas::calculateSmoothLinePoints() {
    auto result = calculateSmoothLinePointsDirectly(points_, brush_, smoothPoints_, lastP_);
    if (!result) return std::nullopt;
    smoothPoints_ = std::move(result->samples);
    lastP_ = result->last;
    // The last two points begin the next piece. Points p0, p1, p2 give a curve that ends midway
    // between p1 and p2, and p1, p2, p3 give one that starts right there. A result means there
    // were at least three points, so two can always stay.
    points_.erase(points_.begin(), points_.end() - 2);
    return smoothPoints_;
}

// Rounds the line with one quadratic Bézier curve for each three points in a row: it runs between
// the midpoints of their two segments, with the middle point as control. (0, 0), (10, 0), (10, 10)
// give a curve from (5, 0) to (10, 5) that bends towards (10, 0). `out` and `last` let a caller
// continue earlier samples; without `last`, spacing is measured from the first point.
std::optional<SmoothSamples> BaseCanvas::calculateSmoothLinePointsDirectly(const std::vector<Vec2>& points,
                                                                           const BaseBrush& brush,
                                                                           std::vector<Vec2> out,
                                                                           std::optional<Vec2> last) const {
    requireDistance(brush);
    if (points.size() < 3) return std::nullopt;
    const double distance = brush.getDistance();
    // With a canvas step of 5, a brush distance of 2 is walked in steps of 0.75 × 2 = 1.5, while a
    // distance of 8 keeps the 5.
    const double step = distance < spacing_ ? kFineStepShare * distance : spacing_;
    SmoothSamples result{std::move(out), last.value_or(points.front())};
    for (std::size_t i = 2; i < points.size(); ++i) {
        const Vec2 control = points[i - 1];
        const Vec2 from = (points[i - 2] + control) / 2;
        const Vec2 to = (control + points[i]) / 2;
        const double length = tolvo::distance(from, to);
        // Coordinates that are infinite or not numbers give no usable count of steps, so that
        // piece is left out.
        if (!std::isfinite(length)) continue;
        // A length of 20 at a step of 1.5 gives 13 steps. The lower bound still tests the start of
        // a very short piece; the upper one limits the work that a huge jump can cause.
        const auto steps = static_cast<std::int64_t>(
            std::clamp(std::floor(length / step), 1.0, static_cast<double>(kMostStepsPerCurve)));
        // t stops short of 1, since the end of this piece is the start of the next and would be
        // tested twice.
        for (std::int64_t k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(steps);
            const Vec2 q = from * ((1 - t) * (1 - t)) + control * (2 * (t - t * t)) + to * (t * t);
            // Steps only propose samples; the brush's distance decides. On a straight run with
            // steps of 5 and a distance of 8, every second step is kept, 10 apart. `last` carries
            // over from piece to piece, so the joints keep the spacing too.
            if (tolvo::distance(result.last, q) < distance) continue;
            result.samples.push_back(q);
            result.last = q;
        }
    }
    return result;
}

// Makes a single mesh with one textured square for each sample, turned and dressed by the brush.
// `tracksLine` is false for a lone stamp.
Mesh& BaseCanvas::stampMesh(const std::vector<Vec2>& samples, const BaseBrush& brush, bool tracksLine) const {
    MeshData data;
    data.vertices.reserve(samples.size() * 4);
    data.uvs.reserve(samples.size() * 4);
    data.indices.reserve(samples.size() * 6);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Following the line wins over a random turn. A lone stamp skips the first choice, so it
        // may still be turned at random.
        const double degrees = tracksLine && brush.trackDirection ? trackDegrees(samples, i)
                               : brush.randomDirection            ? randomDegrees()
                                                                  : 0;
        const Vec2 axis = unitAt(degrees);
        // Indices count from the square's own first vertex: the third sample starts at 8 and adds
        // 8, 9, 10, 9, 10, 11.
        const int first = static_cast<int>(data.vertices.size());
        for (const int index : kQuadIndices) data.indices.push_back(first + index);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec2 offset = kCorners[corner] * brush.size;
            // Turns the corner about the sample before moving it there: with size 10 and 90
            // degrees, (−5, −5) becomes (5, −5).
            data.vertices.push_back(samples[i] +
                                    Vec2{offset.x * axis.x - offset.y * axis.y, offset.x * axis.y + offset.y * axis.x});
            data.uvs.push_back(kCornerUvs[corner]);
        }
    }
    // It is made on the stage, so that is the parent placeInView measures against when the mesh is
    // painted.
    Mesh& mesh = display::newMesh(stage(), std::move(data));
    brush.apply(mesh);
    if (brush.alphaChange) mesh.setAlpha(brush.alphaValue);
    return mesh;
}

void BaseCanvas::drawMeshPoints(const std::vector<Vec2>& samples) {
    if (samples.empty()) return;
    noTracking_ = false;
    for (const Vec2 sample : samples) draw(sample);
    Mesh& mesh = stampMesh(samples, brush_, true);
    // The vertices already hold their final positions, so the mesh is placed by its own offset and
    // not at a sample.
    paint(mesh, mesh.vertexOffset());
}

Mesh* BaseCanvas::drawPointsDirectly(const std::vector<Vec2>& points, const BaseBrush& brush, Group* parent) {
    const auto result = calculateSmoothLinePointsDirectly(points, brush);
    // Fewer than three points, or points too close together for any sample, make no mesh.
    if (!result || result->samples.empty()) return nullptr;
    return &drawMeshPointsDirectly(result->samples, &brush, parent);
}

Mesh& BaseCanvas::drawMeshPointsDirectly(const std::vector<Vec2>& samples, const BaseBrush* brush, Group* parent) {
    require(!samples.empty(), "A mesh of stamps needs a sample");
    Mesh& mesh = stampMesh(samples, brush ? *brush : brush_, true);
    // Under a parent the mesh stays an object of its own and the canvas's picture does not change.
    if (parent) {
        parent->insert(mesh);
    } else {
        paint(mesh, mesh.vertexOffset());
    }
    return mesh;
}

Mesh& BaseCanvas::cloneMesh(const Mesh& mesh, const BaseBrush* brush) const {
    const BaseBrush& dresser = brush ? *brush : brush_;
    const MeshData& original = mesh.data();
    MeshData data{.vertices = original.vertices, .uvs = original.uvs};
    // The indices are built anew on the rule that each four vertices are one stamp, as stampMesh
    // lays them out. The ribbons of drawMeshLines do not follow it. Vertices left over, such as
    // the last two of 10, get no triangle.
    for (int first = 0; first + 4 <= mesh.numVertices(); first += 4) {
        for (const int index : kQuadIndices) data.indices.push_back(first + index);
    }
    Mesh& clone = display::newMesh(stage(), std::move(data));
    if (dresser.alphaChange) clone.setAlpha(dresser.alphaValue);
    dresser.apply(clone);
    return clone;
}

void BaseCanvas::drawMeshElement(Vec2 at) {
    Mesh& mesh = stampMesh({at}, brush_, false);
    paint(mesh, mesh.vertexOffset());
}

// Draws a ribbon: each segment has a core as wide as the brush and a strip along either side,
// across which the picture coordinates run from (1, 1) to (0, 0). The far corners are kept in
// members, so a later call in the same stroke joins on.
void BaseCanvas::drawMeshLines(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    const double halfWidth = brush_.size / 2;
    // The strip is never wider than half the brush: an overDraw of 8 with a brush of 10 gives 5.
    const double feather = std::min(overDraw, halfWidth);
    constexpr Vec2 kSolid{1, 1};
    constexpr Vec2 kZero{0, 0};
    MeshData data;
    const auto add = [&data](std::initializer_list<Vec2> corners, Vec2 uv) {
        const int first = static_cast<int>(data.vertices.size());
        for (const Vec2 corner : corners) {
            data.vertices.push_back(corner);
            data.uvs.push_back(uv);
        }
        return first;
    };
    bool isFirst = true;
    Vec2 previous = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 current = points[i];
        draw(current);
        // Equal points have no direction, and the division by the length below would fail.
        // `previous` stays where it is, so tiny steps add up until they count.
        if (std::abs(current.x - previous.x) < kSamePoint && std::abs(current.y - previous.y) < kSamePoint) continue;
        const Vec2 along = current - previous;
        // A quarter turn of the segment, at length 1: along (3, 4) it is (−0.8, 0.6).
        const Vec2 normal = Vec2{-along.y, along.x} / along.length();
        // A joined segment starts from the far corners of the one before, so no gap opens at a
        // bend. Only the first segment of a stroke works out its own near corners.
        const bool joins = connectingLine_ || !isFirst;
        const Vec2 a = joins ? prevC_ : previous + normal * halfWidth;
        const Vec2 b = joins ? prevD_ : previous - normal * halfWidth;
        const Vec2 c = current + normal * halfWidth;
        const Vec2 d = current - normal * halfWidth;
        prevC_ = c;
        prevD_ = d;
        const int core = add({a, b, c, d}, kSolid);
        const Vec2 f = joins ? prevG_ : a + normal * feather;
        const Vec2 h = joins ? prevI_ : b - normal * feather;
        const Vec2 g = c + normal * feather;
        const Vec2 in = d - normal * feather;
        prevG_ = g;
        prevI_ = in;
        const int edge = add({f, g, h, in}, kZero);
        const int A = core, B = core + 1, C = core + 2, D = core + 3;
        const int F = edge, G = edge + 1, H = edge + 2, I = edge + 3;
        // Six triangles: two for the core, then two for the strip on each side. A segment adds 8
        // vertices, so the second one counts from 8.
        data.indices.insert(data.indices.end(), {A, B, C, B, C, D, F, A, G, A, G, C, B, H, D, H, D, I});
        previous = current;
        isFirst = false;
    }
    // A single point, or points that are all the same, gave no segment; no empty mesh is made and
    // connectingLine_ stays as it was.
    if (isFirst) return;
    connectingLine_ = true;
    Mesh& mesh = display::newMesh(stage(), std::move(data));
    mesh.setFill(FilePath{brush_.defaultFill});
    mesh.fillColor = brush_.color;
    paint(mesh, mesh.vertexOffset());
}

std::vector<Vec2> BaseCanvas::linearInterpolation(const std::vector<Vec2>& points, double step) {
    return util::linearInterpolation(points, step);
}

std::vector<Vec2> BaseCanvas::calculateLinearPoints(const std::vector<Vec2>& points) {
    if (points.size() < 2) return {};
    return linearInterpolation(points, 1);
}

void BaseCanvas::drawArrow(Vec2 at) {
    Picture& arrow = display::newImage(stage(), FilePath{kArrowFile});
    arrow.fillColor = kMarkRed;
    // The arrow points along the last two raw points, so a step of (0, 10) turns it by 90 degrees.
    // With fewer points, or two equal ones, there is no direction and it is left unturned.
    if (points_.size() >= 2) {
        const Vec2 step = points_.back() - points_[points_.size() - 2];
        if (step != Vec2{}) arrow.setRotation(toDegrees(std::atan2(step.y, step.x)));
    }
    paint(arrow, at);
}

void BaseCanvas::drawDebugDot(Vec2 at) {
    Circle& dot = display::newCircle(stage(), {}, kDebugDotRadius);
    dot.fillColor = kMarkRed;
    paint(dot, at);
}

}  // namespace tolvo::painting
