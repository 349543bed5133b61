#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/display/mesh.h"
#include "engine/display/snapshot.h"
#include "foundation/brush/base_brush.h"

namespace tolvo::painting {

/// The points of the screen that a stroke may start on.
using StartArea = std::function<bool(Vec2)>;

/// The samples of a line, and the one from which the next must keep its distance.
struct SmoothSamples {
    std::vector<Vec2> samples;
    Vec2 last;
};

/// A surface that a finger paints on with a brush. The touch points of a stroke are smoothed into quadratic curves
/// through their midpoints, sampled so that stamps lie at least the brush's distance apart, and each batch of
/// samples becomes one mesh of square stamps, painted into the picture. Points are on screen, in canvas units.
///
/// This one keeps its picture in a snapshot, and what is painted stays there until it is erased or cleared.
class BaseCanvas : public Group {
public:
    /// Only a canvas given a brush listens to fingers; one without paints for code alone until `setBrush`.
    explicit BaseCanvas(Size size, std::optional<BaseBrush> brush = {});

    /// The most steps in which a curve of a stroke is sampled: more than a curve across the widest screen takes at the
    /// finest step, and a bound on the work of one that code hands in at any length. The samples of a longer curve lie
    /// further apart than the brush's distance.
    static constexpr std::int64_t kMostStepsPerCurve = std::int64_t{1} << 20;

    /// Fingers may paint. Otherwise their events pass on to what lies below.
    bool drawable = true;
    /// Width of a ribbon line's feathered edge, in units.
    double overDraw = 3;

    /// Called with each sample just before it is stamped, and with each point of a ribbon line.
    std::function<void(Vec2)> onDraw;
    /// Called at the end of every stroke of a finger, with the point where it lifted.
    std::function<void(Vec2)> onDrawRelease;

    const BaseBrush& brush() const { return brush_; }
    /// Listens to fingers from now on. Throws an Error for a brush without a size, or whose distance is below
    /// `BaseBrush::kLeastDistance`: it could never finish a stroke, or would stamp without bound.
    void setBrush(BaseBrush brush);
    /// The step of the sampling along the curves, in units; 1 at first. A brush whose distance is shorter steps by
    /// less. Throws an Error for a step below `BaseBrush::kLeastDistance`, for the same reason.
    void setSpacing(double step);
    double spacing() const { return spacing_; }
    /// "Draw" or "erase", for the canvas and its brush.
    virtual void setMode(BrushMode mode);
    BrushMode mode() const { return mode_; }
    void setDrawable(bool isDrawable) { drawable = isDrawable; }
    bool isDirty() const { return isDirty_; }
    void setDirty(bool dirty) { isDirty_ = dirty; }

    /// The picture.
    DisplayObject& view() const { return *view_; }

    /// Puts a finished object into the picture at the screen point `at`, keeping its look on screen however the
    /// canvas is turned or scaled.
    virtual void paint(DisplayObject& object, Vec2 at);
    /// Draws what waits to be drawn.
    virtual void invalidate();
    /// Leaves the whole picture transparent.
    virtual void clear();

    /// Runs `onDraw`.
    void draw(Vec2 at);
    using Group::draw;

    /// The stroke of one finger. False when the canvas is not drawable, so that the event passes on.
    virtual bool handleTouch(const TouchEvent& event);

    void addPoint(Vec2 point) { points_.push_back(point); }
    /// Stamps what the stroke's points yield, once at least two samples wait.
    void drawPoints();
    /// The samples that wait to be stamped, after the newest curve of the stroke; empty below three points.
    std::optional<std::vector<Vec2>> calculateSmoothLinePoints();
    /// The samples of a whole line, kept `brush`'s distance apart from `last` (the first point when absent) on,
    /// added to `out`. Empty for fewer than three points. Throws an Error for a brush that has no distance.
    std::optional<SmoothSamples> calculateSmoothLinePointsDirectly(const std::vector<Vec2>& points,
                                                                   const BaseBrush& brush, std::vector<Vec2> out = {},
                                                                   std::optional<Vec2> last = {}) const;
    /// One mesh of stamps on the samples, painted.
    void drawMeshPoints(const std::vector<Vec2>& samples);
    /// Samples and stamps a whole line. With a parent the mesh goes there, at its origin, and the picture stays as
    /// it is. Null when the line yields no sample.
    Mesh* drawPointsDirectly(const std::vector<Vec2>& points, const BaseBrush& brush, Group* parent = nullptr);
    /// The same from samples. The canvas's own brush where none is given.
    Mesh& drawMeshPointsDirectly(const std::vector<Vec2>& samples, const BaseBrush* brush = nullptr,
                                 Group* parent = nullptr);
    /// A new mesh of the same stamps, dressed afresh by the brush, on the stage and not painted.
    Mesh& cloneMesh(const Mesh& mesh, const BaseBrush* brush = nullptr) const;
    /// One stamp, painted. It never turns with the line.
    void drawMeshElement(Vec2 at);
    /// A ribbon of the brush's width with feathered edges along the points, painted. It never erases.
    void drawMeshLines(const std::vector<Vec2>& points);

    /// The polyline with points put in so that neighbours are at most `step` apart.
    static std::vector<Vec2> linearInterpolation(const std::vector<Vec2>& points, double step);
    /// The same, a unit apart; empty for fewer than two points.
    static std::vector<Vec2> calculateLinearPoints(const std::vector<Vec2>& points);

    /// Marks for finding one's way in a stroke.
    void drawArrow(Vec2 at);
    void drawDebugDot(Vec2 at);

    /// Forgets the stroke and lets go of its finger.
    void clearData();

    const std::vector<Vec2>& points() const { return points_; }
    const std::optional<Vec2>& lastPoint() const { return lastP_; }

protected:
    /// For a canvas that makes a picture of its own, and shows it with `setView`.
    struct WithoutPicture {};
    BaseCanvas(Size size, std::optional<BaseBrush> brush, WithoutPicture);

    void setView(DisplayObject& view) { view_ = &view; }
    bool hasView() const { return static_cast<bool>(view_); }
    /// Whether the canvas listens to fingers once it has a brush: a canvas may need more first.
    virtual bool canListen() const { return true; }
    void listenToFingers();

    /// Moves an object made elsewhere to the point of the view under `at`, turned and scaled by what lies between
    /// its parent and the canvas. `keepSigns` keeps a mirroring of that scale.
    void placeInView(DisplayObject& object, Vec2 at, bool keepSigns) const;

    /// The stroke's steps, for canvases that vary them. A stroke begins where a finger goes down, or where one
    /// that went down elsewhere first moves onto the canvas.
    void beginStroke(const TouchEvent& event);
    void continueStroke(const TouchEvent& event);
    /// Ends a stroke that has begun, whether the finger lifted or was cancelled.
    void endStroke(const TouchEvent& event);
    /// What a canvas does as a stroke begins, and as one that stamped something ends.
    virtual void onStrokeStart() {}
    virtual void onStrokeCommit() {}
    /// After `onDrawRelease`, while the canvas still holds the finger.
    virtual void onStrokeReleased() {}

    /// The stroke of a canvas on which strokes start only inside `area`: a finger that goes down outside passes
    /// on, and one that slides in starts a stroke where it enters. Once begun, a stroke goes on outside.
    bool handleTouchInside(const TouchEvent& event, const StartArea& area);
    /// What such a canvas tells its owner: a stroke has begun at a point, and a finger has moved to one.
    virtual void onStrokeBegun(Vec2) {}
    virtual void onStrokeMoved(Vec2) {}
    bool isStroking() const { return isStroking_; }

    Size size_;
    BaseBrush brush_;
    BrushMode mode_ = BrushMode::Draw;
    bool isDirty_ = false;
    bool isFocused_ = false;
    bool isStroking_ = false;
    bool hasBrush_ = false;
    /// No sample of this stroke has been stamped yet.
    bool noTracking_ = true;
    std::vector<Vec2> points_;
    std::vector<Vec2> smoothPoints_;
    std::optional<Vec2> lastP_;

private:
    /// The stamps of the samples, turned as the brush says, as one mesh on the stage.
    Mesh& stampMesh(const std::vector<Vec2>& samples, const BaseBrush& brush, bool tracksLine) const;
    /// Takes the brush, and holds its pictures.
    void takeBrush(BaseBrush brush);

    /// The pictures that the brush stamps and draws its ribbons with, held while the brush is the canvas's. A stamp is
    /// let go as soon as it is drawn, and a picture goes with its last user: without this, each move would read and
    /// unpack its pictures again.
    std::vector<TexturePtr> brushPictures_;
    Handle<DisplayObject> view_;
    Handle<Snapshot> snapshot_;
    Connection listener_;
    double spacing_ = 1;
    /// The ribbon goes on from the end of the last one.
    bool connectingLine_ = false;
    Vec2 prevC_, prevD_, prevG_, prevI_;
};

/// Throws an Error unless the brush can finish a stroke, in a bounded number of stamps.
void requireDistance(const BaseBrush& brush);

}  // namespace tolvo::painting
