/*
 * Lists the entries of a folder that are named by integers, and derives the next number from the
 * highest.
 */
#include "tools/service/numbered_entries.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/numbers.h"

namespace tolvo {

std::vector<int> numbersIn(const std::string& folder) {
    std::vector<int> numbers;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (const auto number = parseInteger(entry.path().filename().string())) numbers.push_back(*number);
    }
    std::ranges::sort(numbers, std::greater());
    return numbers;
}

int nextNumberIn(const std::string& folder) {
    const std::vector<int> numbers = numbersIn(folder);
    // The list is sorted downwards, so entries 2, 5 and 9 give 10, and the gaps stay unfilled.
    return numbers.empty() ? 1 : numbers.front() + 1;
}

}  // namespace tolvo
