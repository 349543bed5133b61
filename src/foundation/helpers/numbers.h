#pragma once

#include <cmath>

namespace tolvo {

struct Clamped {
    double value = 0;
    /// Reaching a bound exactly counts.
    bool hitBound = false;
};

/// Unlike std::clamp it allows `low` above `high`, as for content smaller than its window.
constexpr Clamped clamp2(double value, double low, double high) {
    if (value <= low) return {low, true};
    if (value >= high) return {high, true};
    return {value, false};
}

/// Whether the value lies from `low` to `high`, both included.
constexpr bool clamp3(double value, double low, double high) {
    return low <= value && value <= high;
}

inline bool equalToZero(double value, double epsilon = 1e-7) {
    return std::abs(value) < epsilon;
}

constexpr int sign(double value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

/// The same direction, from -180 to 180 degrees. Half a turn keeps its sign.
inline double angleTranslate(double degrees) {
    const double folded = std::fmod(degrees, 360);
    return std::abs(folded) > 180 ? folded - std::copysign(360, folded) : folded;
}

}  // namespace tolvo
