/*
 * Finds an animation's value at a time: the timeline of the target, the two keys around the time,
 * then a blend of their values by the curve of the earlier key.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace tolvo {
namespace {

/// One coordinate of a cubic Bézier curve that runs from 0 to 1.
double cubic(double first, double second, double t) {
    const double rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

KeyedValue lerp(const KeyedValue& from, const KeyedValue& to, double share) {
    KeyedValue result;
    std::ranges::transform(from, to, result.begin(), [share](double a, double b) { return std::lerp(a, b, share); });
    return result;
}

double KeyCurve::progress(double share) const {
    // A stepped key holds its value until the next key's time.
    if (kind != Kind::Bezier) return kind == Kind::Linear ? share : 0;
    // Halving finds the t whose x is the share, to about a millionth, provided that x rises with
    // t.
    constexpr int kHalvings = 20;
    double low = 0;
    double high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (low + high) / 2;
        (cubic(first.x, second.x, middle) < share ? low : high) = middle;
    }
    return cubic(first.y, second.y, low);
}

std::optional<KeyedValue> Timeline::sample(double time) const {
    // The first key later than the time, so that next->time - key.time is above zero even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return std::nullopt;
    const Keyframe& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    return lerp(key.value, next->value, key.curve.progress((time - key.time) / (next->time - key.time)));
}

std::optional<KeyedValue> Animation::sample(KeyedTarget target, double time) const {
    const auto timeline = std::ranges::find(timelines, target, &Timeline::target);
    return timeline == timelines.end() ? std::nullopt : timeline->sample(time);
}

}  // namespace tolvo
