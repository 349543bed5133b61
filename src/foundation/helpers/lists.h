#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo {

/// How often the plain text `pattern` occurs, without overlaps.
int numOfPatternMatch(std::string_view text, std::string_view pattern);

/// The tags' names in lower case, by number. "NUMBER_OF_TAGS" is no tag; where it is given, tag 0 takes its number.
std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags);

/// `count` different whole numbers from `low` to `high`, both included, in the order drawn. None of them is in `avoid`,
/// and each is added to it. Throws when the range has too few left.
std::vector<int> randomSomeUnique(int low, int high, int count, std::vector<int>* avoid = nullptr);

}  // namespace tolvo
