/*
 * Picks the factors that suit an object to a box and applies them on top of its present scale. The
 * measure is the size on screen, which already has that scale in it.
 */
#include "foundation/helpers/zoom.h"

#include <algorithm>

namespace tolvo {

Zoom getObjectScaleValue(const DisplayObject& object, Size box, ZoomMode mode) {
    const Size shown = object.contentBounds().size();
    const Vec2 stretch{box.width / shown.width, box.height / shown.height};
    // An extent of 0 divides to infinity or NaN, and the default factors of 1 take over.
    if (!stretch.isFinite()) return {};

    const auto even = [](double factor) { return Zoom{{factor, factor}, true}; };
    const double fit = std::min(stretch.x, stretch.y);
    // For 200 by 100 in a box of 100 by 100 the stretches are 0.5 and 1: LetterBox takes 0.5,
    // ZoomEven 1.
    switch (mode) {
        case ZoomMode::LetterBox: return even(fit);
        case ZoomMode::ZoomEven: return even(std::max(stretch.x, stretch.y));
        case ZoomMode::ZoomStretch: return {stretch, true};
        // Reports no change when the object is not too large; the two modes below report one even
        // at factor 1.
        case ZoomMode::Clamp: return fit < 1 ? even(fit) : Zoom{};
        case ZoomMode::ClampToWidth: return even(std::min(1.0, stretch.x));
        case ZoomMode::ClampToHeight: return even(std::min(1.0, stretch.y));
    }
    return {};
}

void zoomObject(DisplayObject& object, Size box, ZoomMode mode) {
    const Vec2 factor = getObjectScaleValue(object, box, mode).scale;
    object.scale(factor.x, factor.y);
}

}  // namespace tolvo
