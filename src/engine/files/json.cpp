/*
 * Turns text into `Json` values and reads typed fields out of them. Both `parse` and `load`
 * measure the nesting before the parser sees the text; `parse` answers damage with nothing, `load`
 * with an error. The getters that take a key go through `field`, whose null for a missing key then
 * fails the type check in the getter for a plain value.
 */
#include "engine/files/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/numbers.h"

namespace tolvo::json {
namespace {

/// Copying, comparing and writing a value all recurse, so its depth must be bounded.
constexpr int kMaxDepth = 128;

// Counts the brackets outside strings in one pass, without recursion. A depth of 128 passes and
// the 129th open bracket ends the loop. Whether the brackets match is left to the parser.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') inText = !inText;
        // Steps over the escaped character, so that the quote in `\"` does not end the string.
        if (inText && c == '\\') ++i;
        if (!inText && (c == '[' || c == '{')) ++depth;
        if (!inText && (c == ']' || c == '}')) --depth;
    }
    return depth > kMaxDepth;
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
    if (isTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

Json load(const FilePath& path) {
    const std::string text = files().readRequired(path);
    require(!isTooDeep(text), "\"{}\" is nested too deeply", path.name);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold a secret.
        throwError("\"{}\" is not JSON: the fault is at byte {}", path.name, error.byte);
    } catch (const Json::out_of_range&) {
        throwError("\"{}\" holds a number that is too large", path.name);
    }
}

std::string encode(const Json& value) {
    // The library's default handler would throw on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key) {
    // Being static, this null outlives the call, so the reference returned for a missing key stays
    // valid; a found field lives only as long as `object`. On a value that is no object, `find`
    // gives `end()`.
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::optional<double> number(const Json& value) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
    return value.get<double>();
}

std::optional<int> integer(const Json& value) {
    const auto real = number(value);
    return real ? wholeNumber(*real) : std::nullopt;
}

std::optional<bool> boolean(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string> text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<std::span<const Json>> list(const Json& value) {
    // The span points into `value` and must not outlive it.
    if (value.is_array()) return value.get_ref<const Json::array_t&>();
    if (value.is_object() && value.empty()) return std::span<const Json>();
    return std::nullopt;
}

std::optional<double> number(const Json& object, std::string_view key) {
    return number(field(object, key));
}

std::optional<int> integer(const Json& object, std::string_view key) {
    return integer(field(object, key));
}

std::optional<bool> boolean(const Json& object, std::string_view key) {
    return boolean(field(object, key));
}

std::optional<std::string> text(const Json& object, std::string_view key) {
    return text(field(object, key));
}

std::optional<std::span<const Json>> list(const Json& object, std::string_view key) {
    return list(field(object, key));
}

std::span<const Json> items(const Json& object, std::string_view key) {
    return list(object, key).value_or(std::span<const Json>());
}

}  // namespace tolvo::json
