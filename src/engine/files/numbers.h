#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvo {

/// The finite number that the whole text spells in decimal, whatever the locale: "-1.5", "+2", ".5", "1e3".
/// White space around it is allowed.
std::optional<double> parseNumber(std::string_view text);

/// As parseNumber, for a number that is whole and fits an int.
std::optional<int> parseInteger(std::string_view text);

/// The number as an int, when it is whole and fits.
std::optional<int> wholeNumber(double number);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+20".
std::string formatNumber(double number);

}  // namespace tolvo
