#pragma once

#include <string_view>

// What a track piece's name says about it.
namespace tolvo::track {

inline constexpr std::string_view kStartMark = "props-8";
inline constexpr std::string_view kEndMark = "props-9";

constexpr bool isRoadBlock(std::string_view name) {
    return name.starts_with("kuai");
}

constexpr bool isProp(std::string_view name) {
    return name.starts_with("prop");
}

/// The spring, the rocket, the star and the bomb. They lie above every other piece and are never greyed.
constexpr bool isTopProp(std::string_view name) {
    return name == "props-2" || name == "props-3" || name == "props-6" || name == "props-7";
}

/// How much larger a piece is drawn in build mode.
constexpr double iconScaleOf(std::string_view name) {
    return isTopProp(name) ? 1.5 : 1;
}

/// How far a fixed piece is pushed into the ground that it stands on.
constexpr double sinkOf(std::string_view name) {
    return name == "props-11-1" || name == "props-12-1" || name == "props-13-1" || name == "props-13-2" ? 8 : 0;
}

/// A level file may list these, but they are not laid out.
constexpr bool isSkipped(std::string_view name) {
    return name == "props-10" || name == "props-15" || name == "props-17" || name == "props-18";
}

}  // namespace tolvo::track
