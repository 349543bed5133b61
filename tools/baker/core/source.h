#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/geometry.h"

namespace tolvo::baker {

/// A mistake in a source. Its message begins with the file and line.
class SourceError : public Error {
public:
    using Error::Error;
};

/// A line of a file under content/.
struct Place {
    std::string file;
    int line = 1;

    [[noreturn]] void fail(std::string_view message) const;

    template <typename... Args>
    void require(bool condition, fmt::format_string<Args...> message, Args&&... args) const {
        if (!condition) fail(fmt::format(message, std::forward<Args>(args)...));
    }
};

/// One line of a text source: words, then `key=value` options. Every getter fails with the line's place.
struct Line : Place {
    std::string text;  ///< as written
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    const std::string& keyword() const { return word(0); }
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const { return toNumber(word(index)); }
    int integer(std::size_t index) const;

    bool has(const std::string& key) const { return options.contains(key); }
    std::string option(const std::string& key, const std::string& fallback = {}) const;
    double number(const std::string& key, double fallback) const;

    /// Refuses every option but these, so that a misspelt one is not passed over.
    void allowOptions(std::initializer_list<std::string_view> keys) const;

    double toNumber(std::string_view value) const;
    Vec2 toPoint(std::string_view value) const;  ///< "12,-3.5"
    Size toSize(std::string_view value) const;   ///< "300x200"
};

/// Cuts a text into lines of words. Blank lines are dropped, a `#` standing alone begins a comment, and double
/// quotes hold a word together.
std::vector<Line> parseLines(const std::string& file, std::string_view text);

/// The pieces of `text` between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace tolvo::baker
