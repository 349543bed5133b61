/*
 * Paints a finger's stroke as a row of soft circles in a snapshot. Touch points become quadratic
 * curves: each curve ends midway between two touch points and bends towards the earlier one, so
 * neighbouring curves join smoothly. The brush makes the stamps, and the canvas places them and
 * then invalidates the snapshot to have them drawn. Between events, `currP_` holds the last touch
 * point used and `lastP_` the end of the last curve.
 */
#include "painting/canvas.h"

#include <cmath>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/effects/shader.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::painting {
namespace {

constexpr Color kSeeThroughBlack{0, 0, 0, 0.7};
constexpr double kInitialSize = 30;
constexpr double kEraserGrowth = 1.3;
/// A stamp fades out over this much, divided by its radius.
constexpr double kEdge = 1.5;

/// Moves smaller than this along both axes wait until they add up.
constexpr double kLeastMove = 3;
/// A curve's steps: one every 2.5 units of its chord, or one every fifth of the radius, whichever is fewer.
constexpr double kStepsPerUnit = 0.4;
constexpr double kRadiusPerStep = 0.2;
constexpr int kStepsOfAPoint = 10;

void requireRadius(double radius) {
    require(radius > 0, "A brush needs a radius above 0, not {}", radius);
}

}  // namespace

// Members initialise in the order of their declaration, so `defaultSize` must be declared before
// `size`, which falls back on it.
Brush::Brush(std::optional<double> size, std::optional<Color> color)
    : color(color.value_or(kSeeThroughBlack)), defaultSize(ppi(kInitialSize)), size(size.value_or(defaultSize)) {
    requireRadius(this->size);
    softness = kEdge / this->size;
}

Shape& Brush::createDisplayObject(Group& parent, Vec2 at) const {
    const double edge = kEdge / size;
    Shape& stamp = shader::newCircle(parent, at, isErasing_ ? size * kEraserGrowth : size, edge);
    stamp.fillColor = isErasing_ ? kWhite : color;
    stamp.blendMode = isErasing_ ? kBlendErase : kBlendNormal;
    return stamp;
}

void Brush::setColor(std::string_view hex) {
    color = hexColor(hex);
}

void Brush::setSize(double radius) {
    requireRadius(radius);
    size = radius;
}

// Scales the default size, not the current one, so repeated calls do not add up: a factor of 2
// given twice is still twice the default. A factor of 0 or less throws.
void Brush::setSizeScale(double factor) {
    setSize(defaultSize * factor);
}

double Brush::getSize() const {
    // A diameter, while `size` is a radius: 30 gives 60 when drawing and 78 when erasing.
    return 2 * (isErasing_ ? size * kEraserGrowth : size);
}

void Brush::setMode(std::string_view name) {
    require(name == "draw" || name == "erase", "Invalid brush mode {}", name);
    isErasing_ = name == "erase";
}

Canvas::Canvas(Size size, std::optional<Brush> brush) : size_(size) {
    Snapshot& view = display::newSnapshot(*this, size);
    // Every stamp is an object: kept, they would pile up for as long as the canvas lives.
    view.setCanvasMode(CanvasMode::Discard);
    view_ = &view;
    if (brush) setBrush(std::move(*brush));
}

Canvas& Canvas::create(Group& parent, Size size, std::optional<Brush> brush) {
    return parent.add<Canvas>(size, brush ? std::move(*brush) : Brush());
}

void Canvas::setBrush(Brush brush) {
    brush_ = std::move(brush);
    listenToFingers();
}

void Canvas::listenToFingers() {
    // Lets go of the earlier listener first, so that a second `setBrush` does not leave two
    // handling each touch.
    listener_.disconnect();
    listener_ = touch.listen(*this, [this](const TouchEvent& event) { return handleTouch(event); });
}

void Canvas::paint(DisplayObject& object, Vec2 at) {
    object.setPosition(view_->contentToLocal(at));
    view_->canvas().insert(object);
    view_->invalidateCanvas();
}

// Leaves the invalidating to the caller, so that a curve of many stamps asks for it once.
void Canvas::draw(Vec2 at) {
    brush_.createDisplayObject(view_->canvas(), view_->contentToLocal(at));
    if (onDraw) onDraw(at);
}

void Canvas::invalidate() {
    view_->invalidateCanvas();
}

// Needs `max_steps` of at least 1. With 4, `t` runs 0.25, 0.5, 0.75, 1 and 1.25, which makes five
// stamps.
void Canvas::quadraticBezier(Vec2 control, Vec2 end) {
    const Vec2 start = lastP_.value_or(end);
    const double step = 1.0 / max_steps;
    // Added up step by step, so that the last stamp may fall a step beyond the end, on the same curve.
    for (double t = step; t > 0 && t <= 1 + step; t += step) {
        draw(start * ((1 - t) * (1 - t)) + control * (2 * (t - t * t)) + end * (t * t));
    }
    lastP_ = end;
    invalidate();
}

bool Canvas::handleTouch(const TouchEvent& event) {
    if (!drawable) return false;
    const Vec2 at = event.position;
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(*this, event.id);
        currP_ = lastP_ = at;
        draw(at);
        invalidate();
    } else if (event.phase == TouchPhase::Moved) {
        if (!isFocused_) {
            isFocused_ = true;
            touches().setFocus(*this, event.id);
        }
        if (!lastP_) currP_ = lastP_ = at;
        if (std::abs(at.x - currP_->x) <= kLeastMove && std::abs(at.y - currP_->y) <= kLeastMove) return true;
        const Vec2 mid = (at + *currP_) / 2;
        const double chord = distance(*lastP_, mid);
        const int byChord = static_cast<int>(std::ceil(kStepsPerUnit * chord));
        const int byRadius = static_cast<int>(std::ceil(chord / (kRadiusPerStep * brush_.size)));
        // With a radius of 30, a stroke from (0, 0) to (44, 0) has a chord of 22, which gives 9
        // steps by chord and 4 by radius, so 5 are taken. If the finger then returns to (0, 0),
        // the midpoint is (22, 0) again and the chord 0, yet the curve still swings out to (33, 0)
        // and back, hence the fixed count.
        max_steps = byChord > 0 ? std::min(byChord, byRadius) + 1 : kStepsOfAPoint;
        quadraticBezier(*currP_, mid);
        currP_ = at;
    } else {
        if (onDrawRelease) onDrawRelease(at);
        touches().releaseFocus(event.id);
        isFocused_ = false;
        // Without this, a finger that later slides in with no `Began` would be joined to the old
        // stroke.
        currP_.reset();
        lastP_.reset();
    }
    return true;
}

// Discarded stamps leave no objects to remove, so the picture is emptied by painting an erasing
// rectangle of the canvas's size.
void Canvas::clear() {
    Rect& wipe = display::newRect(view_->canvas(), {}, size_);
    wipe.blendMode = kBlendErase;
    view_->invalidateCanvas();
}

}  // namespace tolvo::painting
