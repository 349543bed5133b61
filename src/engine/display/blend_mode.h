#pragma once

#include <optional>
#include <string_view>

namespace tolvo {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    DstColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
};

/// How an object's premultiplied colour (the source) is combined with what is already drawn.
struct BlendMode {
    BlendFactor srcColor = BlendFactor::One;
    BlendFactor dstColor = BlendFactor::OneMinusSrcAlpha;
    BlendFactor srcAlpha = srcColor;
    BlendFactor dstAlpha = dstColor;

    /// "normal" (or "alpha"), "add", "multiply", "screen" or "erase".
    static std::optional<BlendMode> named(std::string_view name);

    bool operator==(const BlendMode&) const = default;
};

inline constexpr BlendMode kBlendNormal{};
inline constexpr BlendMode kBlendAdd{BlendFactor::One, BlendFactor::One};
inline constexpr BlendMode kBlendMultiply{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendMode kBlendScreen{BlendFactor::One, BlendFactor::OneMinusSrcColor};
/// Wipes colour and alpha, as much as the object is opaque.
inline constexpr BlendMode kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

}  // namespace tolvo
