/*
 * Hands out the properties of one action as checked numbers, texts and flags. Each typed read
 * takes its property out of unread_, whether or not it turns out valid. What is left over becomes
 * the extension values, so extension() gives the undeclared ones only after the action has read
 * its own.
 */
#include "track/script/type_parser.h"

#include "engine/files/numbers.h"

namespace tolvo::track {
namespace {

[[noreturn]] void refuse(std::string_view name, std::string_view why) {
    throwError("property {} {}, target=nil", name, why);
}

void checkLimit(std::string_view name, std::string_view measure, double amount, Limit limit, std::string_view shown) {
    const auto refuseAt = [&](std::string_view end, double bound) {
        refuse(name, fmt::format("{} {} is {:.0f}, and now is{}", end, measure, bound, shown));
    };
    if (amount > limit.max) refuseAt("max", limit.max);
    if (amount < limit.min) refuseAt("min", limit.min);
}

/// Nothing for a number that is none.
std::optional<SignalValue> typedValue(const std::string& text) {
    const std::size_t mark = text.find('#');
    // Only a single "#" with text on both sides marks a type; "#ff" or "a#b#c" stays a plain text.
    if (mark == std::string::npos || mark == 0 || mark + 1 == text.size() || mark != text.rfind('#')) return text;

    const std::string type = text.substr(0, mark);
    const std::string value = text.substr(mark + 1);
    // Both types share one parser, so nothing here cuts an "int" to a whole number.
    if (type == "int" || type == "float") return parseNumber(value);
    // Everything but "false" is true, even "bool#0".
    if (type == "bool") return value != "false";
    // An unknown type still loses its prefix: "foo#bar" gives "bar".
    return value;
}

}  // namespace

TypeParser::TypeParser(PropertyTexts texts) : unread_(std::move(texts)) {
    // Done before any read, so a variable falls back to the default, or is refused where the
    // property is required.
    std::erase_if(unread_, [](const auto& property) { return property.second.starts_with('$'); });
}

double TypeParser::number(std::string_view name, Limit limit, std::optional<double> fallback) {
    const std::optional<std::string> given = take(name);
    // A required property is refused when missing or empty, which makes the fallback safe to use
    // below. With a default, only a missing property takes it; an empty one goes on to be parsed.
    if (!fallback && given.value_or("").empty()) refuse(name, "is required");
    if (!given) return *fallback;

    const std::optional<double> value = parseNumber(*given);
    if (!value) refuse(name, fmt::format("is not a number: \"{}\"", *given));
    checkLimit(name, "value", *value, limit, *given);
    return *value;
}

int TypeParser::integer(std::string_view name, Limit limit, int fallback) {
    // The limit is checked before the fraction is dropped: 2.9 becomes 2, but 1.5 is refused under
    // a maximum of 1.
    return static_cast<int>(number(name, limit, fallback));
}

std::string TypeParser::text(std::string_view name, Limit limit, const std::optional<std::string>& fallback) {
    const std::optional<std::string> given = take(name);
    if (!fallback && given.value_or("").empty()) refuse(name, "is required");
    if (!given) return *fallback;

    checkLimit(name, "len", static_cast<double>(given->size()), limit, *given);
    return *given;
}

bool TypeParser::flag(std::string_view name, bool fallback) {
    const std::optional<std::string> given = take(name);
    // A missing property differs from "false" as well, so it gives the default, just as "yes"
    // does.
    return given == "true" || (given != "false" && fallback);
}

std::optional<std::string> TypeParser::peek(std::string_view name) const {
    const auto found = unread_.find(name);
    if (found == unread_.end()) return std::nullopt;
    return found->second;
}

SignalExtension TypeParser::extension() const {
    SignalExtension values;
    for (const auto& [name, text] : unread_) {
        if (const std::optional<SignalValue> value = typedValue(text)) values[name] = *value;
    }
    return values;
}

std::optional<std::string> TypeParser::take(std::string_view name) {
    std::optional<std::string> given = peek(name);
    // Each property can be taken once; a second read finds it missing.
    unread_.erase(std::string(name));
    return given;
}

}  // namespace tolvo::track
