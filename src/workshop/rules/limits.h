#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvo::workshop {

inline constexpr int kMostWheels = 15;
inline constexpr int kMostStickers = 30;

/// Which of the `placed` pieces of one kind, oldest first, has to leave the car for one more: the newest of the same
/// name if the car may carry only one of those, else the newest of all if it has `most` already.
std::optional<int> pieceToReplace(std::span<const std::string> placed, std::string_view newName, int most);

}  // namespace tolvo::workshop
