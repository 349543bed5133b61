#pragma once

#include "foundation/registries/signal.h"
#include "track/script/script_text.h"

namespace tolvo::track {

/// Both ends are allowed. For a text they bound its length in bytes.
struct Limit {
    double min = -10'000;
    double max = 10'000;
};

/// Turns the properties of one action into typed values. An action kind declares a property by reading it.
///
/// A value outside its limit throws; a default is not held to it. A value that begins with "$" names a variable,
/// and since no game has any, counts as not given.
class TypeParser {
public:
    explicit TypeParser(PropertyTexts texts);

    /// Without a default, the property is required.
    double number(std::string_view name, Limit limit, std::optional<double> fallback = {});
    /// A fraction is allowed, and dropped.
    int integer(std::string_view name, Limit limit, int fallback);
    std::string text(std::string_view name, Limit limit, const std::optional<std::string>& fallback = {});
    /// Any text but "true" and "false" gives the default.
    bool flag(std::string_view name, bool fallback);

    /// The text of a property, which stays unread.
    std::optional<std::string> peek(std::string_view name) const;
    /// The properties that have not been read. "int#3", "float#0.5" and "bool#false" give their typed values.
    SignalExtension extension() const;

private:
    std::optional<std::string> take(std::string_view name);

    PropertyTexts unread_;
};

}  // namespace tolvo::track
