#pragma once

namespace tolvo {

/// Channels from 0 to 1, not premultiplied. White by default, which as a tint changes nothing.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace tolvo
