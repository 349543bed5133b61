/*
 * Counts text matches, turns a table of tags round and draws numbers without repeats.
 */
#include "foundation/helpers/lists.h"

#include <algorithm>
#include <cctype>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace tolvo {

int numOfPatternMatch(std::string_view text, std::string_view pattern) {
    // find matches an empty pattern at every place and the step would be 0, so the loop below
    // would not end.
    if (pattern.empty()) return 0;
    int count = 0;
    // The search goes on behind each match, so "aa" is found twice in "aaaa".
    for (auto at = text.find(pattern); at != text.npos; at = text.find(pattern, at + pattern.size())) ++count;
    return count;
}

std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags) {
    const auto total = tags.find("NUMBER_OF_TAGS");
    const bool hasTotal = total != tags.end();
    std::map<int, std::string> names;
    for (const auto& [name, number] : tags) {
        if (hasTotal && number == total->second) continue;
        // With NUMBER_OF_TAGS 3, IDLE 0 and RUN 1 the result is 1 "run" and 3 "idle". Of names
        // that share a number, the last in the map's order stays.
        std::string& lowered = names[hasTotal && number == 0 ? total->second : number] = name;
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return names;
}

std::vector<int> randomSomeUnique(int low, int high, int count, std::vector<int>* avoid) {
    std::vector<int> left;
    for (int number = low; number <= high; ++number) {
        if (!avoid || std::ranges::count(*avoid, number) == 0) left.push_back(number);
    }
    // Checked before any draw, so a throw leaves `avoid` as it was and the loop cannot run out of
    // numbers.
    require(count <= std::ssize(left), "cannot draw {} different numbers out of {}", count, left.size());

    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const auto pick = left.begin() + rng().integer(0, static_cast<int>(left.size()) - 1);
        drawn.push_back(*pick);
        // Taking the number out keeps it from being drawn again.
        left.erase(pick);
    }
    if (avoid) avoid->insert(avoid->end(), drawn.begin(), drawn.end());
    return drawn;
}

}  // namespace tolvo
