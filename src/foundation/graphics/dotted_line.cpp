/*
 * Draws dashes between two points, either as one line object per dash or as a single line with a
 * dash pattern that can be cut short. Both kinds take their count from dashCount and their
 * geometry from addStretch, and then centre the group on what was drawn. The second hides its cut
 * part by moving a clipping window while the line stays in place.
 */
#include "foundation/graphics/dotted_line.h"

#include "foundation/graphics/display_ext.h"

namespace tolvo {

namespace {

int dashCount(const DottedLineOptions& options) {
    require(options.dash + options.gap > 0, "a dotted line needs a dash or a gap");
    // Rounds to the nearest whole period: a distance of 98 with dash 10 and gap 5 gives 6.53, so 7
    // dashes, the last from 90 to 100. Equal points give 0, so addStretch never divides by a zero
    // distance.
    return static_cast<int>(std::lround(distance(options.from, options.to) / (options.dash + options.gap)));
}

/// A line from the start of one dash to the end of another.
Line& addStretch(Group& parent, const DottedLineOptions& options, int firstDash, int lastDash) {
    const double period = options.dash + options.gap;
    const auto pointAt = [&](double way) {
        return lerp(options.from, options.to, way / distance(options.from, options.to));
    };
    Line& line = display::newLine(parent, pointAt(firstDash * period), pointAt(lastDash * period + options.dash));
    line.strokeWidth = options.width;
    line.strokeColor = options.color;
    return line;
}

}  // namespace

DottedLine::DottedLine(const DottedLineOptions& options) : lineLength(distance(options.from, options.to)) {
    for (int i = 0; i < dashCount(options); ++i) addStretch(*this, options, i, i);
    display::resetGroupCenter(*this);
}

VariableDottedLine::VariableDottedLine(const DottedLineOptions& options)
    : window_(add<Container>(Size{})),
      line_(add<Group>()),
      lineLength_(distance(options.from, options.to)),
      isVertical_(options.from.x == options.to.x) {
    if (const int count = dashCount(options); count > 0) {
        Line& dashes = addStretch(*line_, options, 0, count - 1);
        dashes.dash = options.dash;
        dashes.gap = options.gap;
    }
    display::resetGroupCenter(*line_);
    window_->setSize(line_->contentBounds().size());
    // Takes over the line's centre before shrink puts the line back at 0 within this group.
    setPosition(line_->position());
    shrink(1);
}

void VariableDottedLine::shrink(double share) {
    percent_ = share;
    const double cut = (1 - share) * lineLength_;
    const Vec2 shift = isVertical_ ? Vec2{0, cut} : Vec2{-cut, 0};
    // Opposite shifts cancel once the line lies in the window. With a length of 200 and a share of
    // 0.75, the window goes to -50 and the line to 50 inside it, so the right-hand 50 are clipped
    // and the rest stays put.
    window_->setPosition(shift);
    line_->setPosition(-shift);
    // Clipping breaks a batch of draws, so a whole line stays outside its window.
    if (share < 1) {
        window_->insert(*line_);
    } else {
        insert(*line_);
    }
}

}  // namespace tolvo
