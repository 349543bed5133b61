/*
 * Turns JSON values into numbers, points, scales and sizes, or into nothing when one has the wrong
 * type or lies out of range. The pair forms check for a list of two before they index it, then
 * hand both values to the forms that take two. There each value passes through `within`, and one
 * bad value makes the whole pair nothing.
 */
#include "car/document/checked_values.h"

#include <nlohmann/json.hpp>

namespace tolvo::car::checked {
namespace {

/// Several screens' widths.
constexpr double kMaxLength = 20000;
constexpr double kMinScale = 0.01;
constexpr double kMaxScale = 10;

bool isPair(const Json& value) {
    return value.is_array() && value.size() == 2;
}

std::optional<Vec2> bothWithin(const Json& x, const Json& y, double limit) {
    const std::optional<double> first = within(x, -limit, limit);
    const std::optional<double> second = within(y, -limit, limit);
    return first && second ? std::make_optional(Vec2{*first, *second}) : std::nullopt;
}

}  // namespace

std::optional<double> within(const Json& value, double low, double high) {
    const std::optional<double> number = json::number(value);
    // A NaN fails both comparisons, and so reads as nothing too.
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

std::optional<Vec2> position(const Json& x, const Json& y) {
    return bothWithin(x, y, kMaxLength);
}

std::optional<Vec2> position(const Json& pair) {
    return isPair(pair) ? position(pair[0], pair[1]) : std::nullopt;
}

std::optional<Vec2> scale(const Json& x, const Json& y) {
    const std::optional<Vec2> both = bothWithin(x, y, kMaxScale);
    // The lower limit is on the magnitude, so a mirrored -1 passes while 0.005 is refused.
    return both && std::abs(both->x) >= kMinScale && std::abs(both->y) >= kMinScale ? both : std::nullopt;
}

std::optional<Vec2> scale(const Json& pair) {
    return isPair(pair) ? scale(pair[0], pair[1]) : std::nullopt;
}

std::optional<Size> size(const Json& pair) {
    const std::optional<Vec2> both = position(pair);
    return both && both->x >= 1 && both->y >= 1 ? std::make_optional(Size{both->x, both->y}) : std::nullopt;
}

}  // namespace tolvo::car::checked
