#pragma once

#include <string_view>

// What the game looks for in a road document. The baker writes them, so this header needs no library.
namespace tolvo::course_game {

/// The batch that the car drives among. The nodes before it lie behind the car, and those after it in front.
inline constexpr std::string_view kGroundBatch = "road";

enum RoadTag : int { kCarTag = 1, kGoalTag = 2, kGroundTag = 3, kBalloonTag = 4 };

}  // namespace tolvo::course_game
