#include "foundation/helpers/lists.h"

#include <algorithm>
#include <cctype>

namespace tolvo {

int numOfPatternMatch(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return 0;
    int count = 0;
    for (auto at = text.find(pattern); at != text.npos; at = text.find(pattern, at + pattern.size())) ++count;
    return count;
}

std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags) {
    const auto total = tags.find("NUMBER_OF_TAGS");
    const bool hasTotal = total != tags.end();
    std::map<int, std::string> names;
    for (const auto& [name, number] : tags) {
        if (hasTotal && number == total->second) continue;
        std::string& lowered = names[hasTotal && number == 0 ? total->second : number] = name;
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return names;
}

}  // namespace tolvo
