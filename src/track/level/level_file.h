#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "level_doc/format/node_info.h"

// A track level's file, as plain values. The baker writes what the game reads, so these need no library.
namespace tolvo {
struct XmlElement;
}

namespace tolvo::track {

inline constexpr std::string_view kLevelFolder = "assets/levels/build";

struct LevelItem {
    std::string name;
    /// A piece that is not fixed starts in the piece bar.
    bool isFixed = true;
    Vec2 scale{1, 1};
    /// Its lower-left corner.
    Vec2 position;
    double rotation = 0;
    /// Only a fixed piece heeds these.
    bool flipX = false;
    bool flipY = false;
    /// Each takes the place of the piece's default script; an empty one removes it.
    level_doc::ActionScript actions;
};

struct LevelFile {
    /// Back to front.
    std::vector<std::vector<LevelItem>> layers;
};

/// Throws an Error that says what is missing or is no number.
LevelFile readLevelFile(const XmlElement& root);

}  // namespace tolvo::track
