/*
 * Paints a brick with cairo from the geometry in a BrickShape. Studs come first, then the body
 * over their feet, and inside the body's edge the shade, colour, shine, seams, panes and outline,
 * each over the last. The small helpers build a path and use it up at once, so each starts with an
 * empty one.
 */
#include "tools/baker/pieces/brick_painter.h"

#include <algorithm>

namespace tolvo::baker {
namespace {

constexpr double kOutlineWidth = 11;
constexpr double kShadeHeight = 32;
constexpr double kShineWidth = 13;
constexpr double kShineDepth = 33;
/// Thinner parts of a shape have no room for a shine.
constexpr double kShineRoom = 78;
constexpr Colour kWhite{1, 1, 1};

void setColour(cairo_t* context, Colour colour) {
    cairo_set_source_rgb(context, colour.red, colour.green, colour.blue);
}

void addPath(cairo_t* context, const Polyline& points, Vec2 shift = {}) {
    // Keeps the first point from being joined to an earlier path. Without points nothing is drawn,
    // which covers a brick that has no shine.
    cairo_new_sub_path(context);
    for (const Vec2 point : points) cairo_line_to(context, point.x + shift.x, point.y + shift.y);
}

void fill(cairo_t* context, const Polyline& points, Colour colour, Vec2 shift = {}) {
    addPath(context, points, shift);
    setColour(context, colour);
    cairo_fill(context);
}

void stroke(cairo_t* context, const Polyline& points, Colour colour, double width) {
    addPath(context, points);
    setColour(context, colour);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

// Repeats the first point at the end. The round caps set in paintBrick make that meeting point
// look like the other corners. `points` must not be empty.
Polyline closed(Polyline points) {
    points.push_back(points.front());
    return points;
}

/// Runs `paint`, and keeps what it painted inside `edge`.
void paintInside(cairo_t* context, const Polyline& edge, const auto& paint) {
    // The group also saves and restores the drawing state, so colours and widths set by `paint` do
    // not leak out. It then serves as the source for filling `edge`, which cuts off the rest.
    cairo_push_group(context);
    paint();
    cairo_pop_group_to_source(context);
    addPath(context, edge);
    cairo_fill(context);
}

void paintStud(cairo_t* context, Vec2 foot, Colour colour) {
    constexpr double rounding = 13;
    // The core is smaller than the stud by the rounding that the stroke adds back: 29 - 13 = 16 to
    // each side, and a stroke 26 wide reaches 29 again. Below the foot it overshoots by 13, which
    // the body later covers.
    const double side = BrickShape::kStud.width / 2 - rounding;
    const double top = foot.y - BrickShape::kStud.height + rounding;
    const Polyline core =
        closed({{foot.x - side, top}, {foot.x + side, top}, {foot.x + side, foot.y}, {foot.x - side, foot.y}});
    stroke(context, core, colour.outline(), 2 * rounding);
    stroke(context, core, colour, 2 * (rounding - kOutlineWidth * 0.8));
    fill(context, core, colour);
    stroke(context, {{foot.x - side + 4, top + 5}, {foot.x, top + 5}}, colour.highlight(), 6);
}

/// A stroke under the left part of the shape's top, as far as that runs smoothly.
Polyline shineOf(const BrickShape& shape) {
    constexpr double step = 4;
    constexpr double steepest = 2.2;
    constexpr double margin = 36;
    // A footprint 400 wide allows 180, and one 1000 wide stops at 420.
    const double longest = std::min(shape.footprint.width * 0.45, 420.0);
    Polyline shine;
    for (double x = kOutlineWidth; x < shape.footprint.width - margin; x += step) {
        const auto [top, bottom] = shape.topSpanAt(x);
        const Vec2 along{step, shape.topSpanAt(x + step).first - top};
        // Steps 33 at a right angle to the top, into the shape. On a level top, `along` is (4, 0)
        // and the point lies straight below, at (x, top + 33).
        const Vec2 point = Vec2{x, top} + Vec2{-along.y, along.x} * (kShineDepth / along.length());
        const bool fits = bottom - top >= kShineRoom && std::abs(along.y) < steepest * step && point.x >= margin &&
                          (x >= margin || top > margin);
        // Points that do not fit are skipped until the shine has begun; after that the first one
        // ends it, so it stays one unbroken stroke.
        if (!shine.empty() && (!fits || distance(shine.front(), point) > longest)) break;
        if (fits) shine.push_back(point);
    }
    return shine;
}

void paintPane(cairo_t* context, const Polyline& pane, Colour frame, Colour glass) {
    Bounds box = Bounds::none();
    for (const Vec2 point : pane) box.include(point);
    const double span = std::min(box.width(), box.height());
    const Vec2 slant = Vec2{0.13, -0.2} * span;
    const Vec2 middle = box.center() + Vec2{-0.08 * box.width(), -0.02 * box.height()};
    const Vec2 beside = middle + Vec2{0.2, 0.06} * span;
    paintInside(context, pane, [&] {
        fill(context, pane, glass.mixed(Colour{0.22, 0.71, 0.95}, 0.25));
        // The same pane moved up, so that the tint beneath shows as a band along the lower edge:
        // 16 high for a pane of 200 by 100.
        fill(context, pane, glass, {0, -0.16 * span});
        stroke(context, {middle - slant, middle + slant}, kWhite, 0.085 * span);
        stroke(context, {beside - slant * 0.5, beside + slant * 0.5}, kWhite, 0.06 * span);
    });
    // Outside paintInside, so the line keeps its full width, half of it on the frame.
    stroke(context, closed(pane), frame.outline(), kOutlineWidth * 0.8);
}

}  // namespace

void paintBrick(cairo_t* context, const BrickShape& shape, Colour colour, Colour glass) {
    cairo_save(context);
    // Moves the footprint down to make room for studs on its top edge, which would otherwise lie
    // at negative y.
    cairo_translate(context, 0, shape.overhang());
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Vec2 stud : shape.studs) paintStud(context, stud, colour);
    paintInside(context, shape.edge, [&] {
        setColour(context, colour.shade());
        cairo_paint(context);
        // Moved up by 32, the colour leaves the shade visible along the lower edges.
        fill(context, shape.edge, colour, {0, -kShadeHeight});
        if (shape.panes.empty()) stroke(context, shineOf(shape), colour.highlight(), kShineWidth);
        for (const Polyline& seam : shape.seams) stroke(context, seam, colour.outline(), kOutlineWidth * 0.8);
        for (const Polyline& pane : shape.panes) paintPane(context, pane, colour, glass);
        // Twice the width, because paintInside cuts off the outer half. It comes last to cover the
        // ends of seams and the rims of the fills.
        stroke(context, closed(shape.edge), colour.outline(), 2 * kOutlineWidth);
    });
    cairo_restore(context);
}

}  // namespace tolvo::baker
