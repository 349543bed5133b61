/*
 * Converts between text and numbers. `parseInteger` is `parseNumber` followed by `wholeNumber`, so
 * "1e3" reads as the integer 1000.
 */
#include "engine/files/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace tolvo {

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view spaces = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(spaces) + 1 - first);
    // `from_chars` takes no leading plus, so one is dropped; the test for "+-" keeps "+-5" from
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses leftovers, as in "3px", and the "inf" and "nan" that `from_chars` accepts.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> parseInteger(std::string_view text) {
    const auto number = parseNumber(text);
    return number ? wholeNumber(*number) : std::nullopt;
}

std::optional<int> wholeNumber(double number) {
    // The range is tested before the cast, which is undefined for a value that does not fit. NaN
    // is caught by the first test, being unequal to itself.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

std::string formatNumber(double number) {
    return number == 0 ? "0" : fmt::format("{}", number);  // Never "-0".
}

}  // namespace tolvo
