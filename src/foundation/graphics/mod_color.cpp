/*
 * Builds colours out of hexadecimal text, numbers up to 255 or random draws. Both hexadecimal
 * readers fetch their pairs of digits through one helper, which answers nothing for a bad or
 * absent pair; hexColor turns that into an error, hex2rgb into a default.
 */
#include "foundation/graphics/mod_color.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/random.h"

namespace tolvo {
namespace {

constexpr double kFull = 255;

/// The value of the pair of digits for channel `index`.
std::optional<double> channel(std::string_view digits, std::size_t index) {
    if (digits.size() < 2 * index + 2) return std::nullopt;
    const std::string_view pair = digits.substr(2 * index, 2);
    unsigned value = 0;
    // from_chars stops at the first character that is no digit, so "1g" would pass as 1 without
    // the check on where it stopped.
    if (std::from_chars(pair.begin(), pair.end(), value, 16).ptr != pair.end()) return std::nullopt;
    return value / kFull;
}

}  // namespace

Color hexColor(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == '#' || c == ' '; });
    // "#123" becomes "123FFFFF" here and reads as 12, 3F, FF and full alpha, so short forms are
    // not doubled.
    digits.resize(8, 'F');
    const auto read = [&](std::size_t index) {
        if (const auto value = channel(digits, index)) return *value;
        throwError("\"{}\" is not a hexadecimal colour", text);
    };
    return {read(0), read(1), read(2), read(3)};
}

Color hex2rgb(std::string_view digits, double alpha) {
    const auto read = [&](std::size_t index) { return channel(digits, index).value_or(1 / kFull); };
    return {read(0), read(1), read(2), alpha};
}

Color fromRGB(double red, double green, double blue) {
    for (const double value : {red, green, blue}) {
        require(value >= 0 && value <= kFull, "value {} is not in the range 0 - 255", value);
    }
    return {red / kFull, green / kFull, blue / kFull};
}

Color randomColor() {
    return {rng().unit(), rng().unit(), rng().unit()};
}

}  // namespace tolvo
