/*
 * Turns text sources into lines of words and options, and converts those to numbers, points and
 * sizes on request. `parseLines` splits the text and lets `takeWord` eat each line from the front;
 * the values stay strings until a getter asks for them. Each Line carries its Place, so a failed
 * check in parsing or in a getter throws a SourceError naming the file and line.
 */
#include "tools/baker/core/source.h"

#include <algorithm>
#include <charconv>

namespace tolvo::baker {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes the word at the front of `rest` into the line.
void takeWord(std::string_view& rest, Line& line) {
    std::string word;
    std::size_t equals = std::string::npos;
    bool quoted = false;
    for (; !rest.empty() && (quoted || kBlanks.find(rest.front()) == std::string::npos); rest.remove_prefix(1)) {
        // Only the first '=' outside quotes splits: a=b=c is the key "a" with the value "b=c", and
        // "a=b" in quotes is a plain word. The position counts in `word`, from which the quotes
        // are already gone.
        if (rest.front() == '=' && !quoted && equals == std::string::npos) equals = word.size();
        if (rest.front() == '"') {
            quoted = !quoted;
        } else {
            word += rest.front();
        }
    }
    line.require(!quoted, "a quote is not closed");
    if (equals == std::string::npos) {
        line.words.push_back(word);
    } else {
        const std::string key = word.substr(0, equals);
        line.require(line.options.emplace(key, word.substr(equals + 1)).second, "'{}' is given twice", key);
    }
}

// A '#' with something right behind it, as in #ff0000, is an ordinary word. `rest` must not be
// empty.
bool startsComment(std::string_view rest) {
    return rest.front() == '#' && (rest.size() == 1 || kBlanks.find(rest[1]) != std::string::npos);
}

}  // namespace

void Place::fail(std::string_view message) const {
    throw SourceError(fmt::format("content/{}:{}: {}", file, line, message));
}

const std::string& Line::word(std::size_t index) const {
    require(index < words.size(), "the line needs at least {} words", index + 1);
    return words[index];
}

int Line::integer(std::size_t index) const {
    const double value = number(index);
    // The range is checked before the cast, which is undefined for a double that does not fit an
    // int.
    require(value == std::floor(value) && std::abs(value) <= std::numeric_limits<int>::max(),
            "'{}' is not a whole number", word(index));
    return static_cast<int>(value);
}

std::string Line::option(const std::string& key, const std::string& fallback) const {
    return has(key) ? options.at(key) : fallback;
}

double Line::number(const std::string& key, double fallback) const {
    return has(key) ? toNumber(options.at(key)) : fallback;
}

void Line::allowOptions(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : options) {
        require(std::ranges::find(keys, key) != keys.end(), "unknown option '{}'", key);
    }
}

double Line::toNumber(std::string_view value) const {
    double result = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), result);
    // The whole text must be used up, so "12px" fails. from_chars also accepts "inf" and "nan",
    // which the last test refuses.
    require(error == std::errc() && end == value.end() && std::isfinite(result), "'{}' is not a number", value);
    return result;
}

Vec2 Line::toPoint(std::string_view value) const {
    const auto parts = split(value, ',');
    require(parts.size() == 2, "'{}' is not a point such as 12,-3", value);
    return {toNumber(parts[0]), toNumber(parts[1])};
}

Size Line::toSize(std::string_view value) const {
    const auto parts = split(value, 'x');
    require(parts.size() == 2, "'{}' is not a size such as 300x200", value);
    const Size size{toNumber(parts[0]), toNumber(parts[1])};
    require(size.width > 0 && size.height > 0, "the size '{}' is empty", value);
    return size;
}

std::vector<Line> parseLines(const std::string& file, std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& written : split(text, '\n')) {
        // Dropped lines are counted too, so the numbers match the file.
        Line line{{file, ++number}, written};
        std::string_view rest = written;
        while (true) {
            // On a line with only blanks left the search gives npos, which `min` cuts down to the
            // remaining length.
            rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kBlanks)));
            if (rest.empty() || startsComment(rest)) break;
            takeWord(rest, line);
        }
        if (!line.words.empty() || !line.options.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace tolvo::baker
