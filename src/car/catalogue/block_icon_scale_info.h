#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace tolvo::car::config {

struct IconScale {
    std::string_view name;
    Vec2 scale;
};

/// Factors for the icons of the pieces that look too large or too small beside the others.
inline constexpr IconScale blockScaleInfo[] = {
    {"blocks-block-white-26", {0.8, 0.8}},    {"blocks-block-white-27", {0.8, 0.8}},
    {"blocks-block-white-28", {0.8, 0.8}},    {"blocks-block-white-29", {0.8, 0.8}},
    {"blocks-block-white-30", {0.8, 0.8}},    {"blocks-block-white-31", {0.8, 0.8}},
    {"pasters-icecream-nil-1", {1.05, 1.05}}, {"pasters-icecream-nil-2", {1.05, 1.05}},
    {"pasters-icecream-nil-3", {1.05, 1.05}}, {"pasters-stack1-nil-30", {0.9, 0.9}},
    {"pasters-stack2-nil-31", {0.9, 0.9}},    {"pasters-stack3-nil-32", {0.9, 0.9}},
    {"pasters-stair-black-1", {0.69, 0.69}},  {"pasters-stair-gray-1", {0.69, 0.69}},
    {"pasters-stair-red-1", {0.69, 0.69}},    {"pasters-stair-yellow-1", {0.69, 0.69}},
};

}  // namespace tolvo::car::config
