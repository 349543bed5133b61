#include "foundation/graphics/dotted_line.h"

#include "foundation/graphics/display_ext.h"

namespace tolvo {

DottedLine::DottedLine(const DottedLineOptions& options) : lineLength(distance(options.from, options.to)) {
    const double period = options.dash + options.gap;
    require(period > 0, "a dotted line needs a dash or a gap");
    const auto pointAt = [&](double way) { return lerp(options.from, options.to, way / lineLength); };
    for (int i = 0; i < std::lround(lineLength / period); ++i) {
        Line& dash = display::newLine(*this, pointAt(i * period), pointAt(i * period + options.dash));
        dash.strokeWidth = options.width;
        dash.strokeColor = options.color;
    }
    display::resetGroupCenter(*this);
}

VariableDottedLine::VariableDottedLine(const DottedLineOptions& options)
    : window_(add<Container>(Size{})), line_(add<DottedLine>(options)), isVertical_(options.from.x == options.to.x) {
    window_->setSize(line_->contentBounds().size());
    setPosition(line_->position());
    shrink(1);
}

void VariableDottedLine::shrink(double share) {
    percent_ = share;
    const double cut = (1 - share) * line_->lineLength;
    const Vec2 shift = isVertical_ ? Vec2{0, cut} : Vec2{-cut, 0};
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
