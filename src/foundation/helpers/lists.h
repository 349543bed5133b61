#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tolvo {

/// How often the plain text `pattern` occurs, without overlaps.
int numOfPatternMatch(std::string_view text, std::string_view pattern);

/// The tags' names in lower case, by number. "NUMBER_OF_TAGS" is no tag; where it is given, tag 0 takes its number.
std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags);

}  // namespace tolvo
