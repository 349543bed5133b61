/*
 * Picks the placed piece that gives way to a new one, and leaves its removal to the caller. The
 * rule of one per car goes before the limit.
 */
#include "workshop/rules/limits.h"

#include <algorithm>
#include <array>

namespace tolvo::workshop {
namespace {

constexpr auto kOnePerCar = std::to_array<std::string_view>({
    "pasters-guanzi-guanzi1-2",
    "pasters-guanzi2-nil-36",
    "pasters-airscrew1-nil-33",
    "pasters-airscrew2-nil-34",
    "pasters-airscrew3-nil-35",
    "pasters-stack1-nil-30",
    "pasters-stack2-nil-31",
    "pasters-stack3-nil-32",
});

}  // namespace

std::optional<int> pieceToReplace(std::span<const std::string> placed, std::string_view newName, int most) {
    const int newest = static_cast<int>(placed.size()) - 1;
    if (std::ranges::count(kOnePerCar, newName) > 0) {
        for (int index = newest; index >= 0; --index) {
            if (placed[index] == newName) return index;
        }
    }
    // With 15 placed and a `most` of 15, this gives index 14. `most` must be at least 1, or an
    // empty list would give -1.
    return std::ssize(placed) >= most ? std::optional(newest) : std::nullopt;
}

}  // namespace tolvo::workshop
