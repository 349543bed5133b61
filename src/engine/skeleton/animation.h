#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

enum class KeyedProperty { Rotation, Position, Scale, Color, Attachment };

/// One thing that an animation can move: a property of a bone, or of a slot.
struct KeyedTarget {
    KeyedProperty property = KeyedProperty::Rotation;
    int index = 0;

    auto operator<=>(const KeyedTarget&) const = default;
};

/// The value of any property: an angle, x and y, a colour, or an attachment's place in its slot's list.
using KeyedValue = std::array<double, 4>;

KeyedValue lerp(const KeyedValue& from, const KeyedValue& to, double share);

/// The way from one key to the next.
struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    /// The control points of a Bézier curve from (0, 0) to (1, 1).
    Vec2 first;
    Vec2 second;

    /// How far the value has come when `share` of the time has passed.
    double progress(double share) const;
};

struct Keyframe {
    double time = 0;
    /// The setup pose is already worked in.
    KeyedValue value{};
    KeyCurve curve;
};

struct Timeline {
    KeyedTarget target;
    /// In order of time.
    std::vector<Keyframe> keys;

    /// Nothing before the first key.
    std::optional<KeyedValue> sample(double time) const;
};

struct SkeletonEvent {
    double time = 0;
    std::string name;
    int intValue = 0;
};

/// Times are seconds.
struct Animation {
    std::string name;
    double duration = 0;
    std::vector<Timeline> timelines;
    std::vector<SkeletonEvent> events;

    std::optional<KeyedValue> sample(KeyedTarget target, double time) const;
};

}  // namespace tolvo
