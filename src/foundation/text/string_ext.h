#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the game does with texts beyond std::string. Positions count bytes, from 0.
namespace tolvo::string_ext {

/// The pieces between the separators. Empty pieces count, except one at the very start and one at the very
/// end: ",a,,b," gives "a", "" and "b". An empty separator splits nothing.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The pieces between any of the characters in `separators`, without the empty ones.
std::vector<std::string> fastSplit(std::string_view text, std::string_view separators);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The text with every `search` in it replaced. What is put in is not searched again.
std::string replace(std::string_view text, std::string_view search, std::string_view replacement);

/// The last of the occurrences that are found from the left without overlap. An empty text is never found.
std::optional<size_t> lastIndexOf(std::string_view text, std::string_view search);

std::string spaces2underbars(std::string text);  ///< All white space.
std::string underbars2spaces(std::string text);

/// The text with `filler` before or after it, up to `width`.
std::string lpad(std::string_view text, size_t width, char filler = ' ');
std::string rpad(std::string_view text, size_t width, char filler = ' ');

/// A text seen as pieces, as `split` gives them: `kWords.get("a b", 1)` is "b".
struct Pieces {
    std::string_view separator;

    size_t count(std::string_view text) const;
    std::optional<std::string> get(std::string_view text, size_t index = 0) const;

    /// The pieces from `first` to `last`, both included, as far as they exist.
    std::string range(std::string_view text, size_t first = 0, size_t last = std::string::npos) const;

    /// The text with one piece replaced. An index past the end adds the piece.
    std::string set(std::string_view text, size_t index, std::string piece) const;
};

inline constexpr Pieces kWords{" "};
inline constexpr Pieces kFields{"\t"};
inline constexpr Pieces kRecords{"\n"};

}  // namespace tolvo::string_ext
