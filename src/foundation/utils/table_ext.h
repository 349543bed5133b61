#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// What the game does with lists and maps beyond the standard library. Positions count from 0.
namespace tolvo::table_ext {

template <typename T, typename Value>
std::optional<std::size_t> indexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

/// Removes the first element that equals the value, and tells whether there was one.
template <typename T, typename Value>
bool removeElement(std::vector<T>& list, const Value& value) {
    const auto index = indexOf(list, value);
    if (index) list.erase(list.begin() + *index);
    return index.has_value();
}

/// `removeElement` for each of the values.
template <typename T>
void removeElements(std::vector<T>& list, std::vector<T> values) {
    for (const T& value : values) removeElement(list, value);
}

/// Replaces every element that equals `old`, and gives their number.
template <typename T>
std::size_t replace(std::vector<T>& list, T old, T replacement) {
    const std::size_t count = std::ranges::count(list, old);
    std::ranges::replace(list, old, replacement);
    return count;
}

/// `count` elements from `start` on, going round from the last to the first.
template <typename T>
std::vector<T> wraprange(const std::vector<T>& list, std::size_t start, std::size_t count) {
    std::vector<T> range;
    for (std::size_t i = 0; i < count && !list.empty(); ++i) range.push_back(list[(start + i) % list.size()]);
    return range;
}

/// Takes the first `count` elements out of the list, or all that it has.
template <typename T>
std::vector<T> pop(std::vector<T>& list, std::size_t count) {
    const auto end = list.begin() + std::min(count, list.size());
    std::vector<T> taken(std::make_move_iterator(list.begin()), std::make_move_iterator(end));
    list.erase(list.begin(), end);
    return taken;
}

struct PairFormat {
    std::string_view separator = ", ";
    std::string_view joiner = "=";
    bool keys = true;
    bool values = true;
};

/// A map as one text: "a=1, b=2".
template <typename Map>
std::string concatPairs(const Map& map, const PairFormat& format = {}) {
    std::string text;
    if (!format.keys && !format.values) return text;
    std::string_view separator;
    for (const auto& [key, value] : map) {
        text += separator;
        separator = format.separator;
        if (format.keys) text += fmt::format("{}{}", key, format.values ? format.joiner : "");
        if (format.values) text += fmt::format("{}", value);
    }
    return text;
}

}  // namespace tolvo::table_ext
