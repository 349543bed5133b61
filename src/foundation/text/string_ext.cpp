#include "foundation/text/string_ext.h"

#include <algorithm>

#include <fmt/format.h>

namespace tolvo::string_ext {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

/// Every piece, so one more than there are separators.
std::vector<std::string> cutAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != kNowhere;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string padding(std::string_view text, std::size_t width, char filler) {
    return std::string(width - std::min(width, text.size()), filler);
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = cutAt(text, separator);
    if (pieces.back().empty()) pieces.pop_back();
    if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
    return pieces;
}

std::vector<std::string> fastSplit(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != kNowhere;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replace(std::string_view text, std::string_view search, std::string_view replacement) {
    return join(cutAt(text, search), replacement);
}

std::optional<std::size_t> lastIndexOf(std::string_view text, std::string_view search) {
    const std::vector<std::string> pieces = cutAt(text, search);
    if (pieces.size() == 1) return std::nullopt;
    return text.size() - pieces.back().size() - search.size();
}

std::string spaces2underbars(std::string text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    std::ranges::replace_if(
        text, [&](char c) { return whiteSpace.find(c) != kNowhere; }, '_');
    return text;
}

std::string underbars2spaces(std::string text) {
    std::ranges::replace(text, '_', ' ');
    return text;
}

std::string lpad(std::string_view text, std::size_t width, char filler) {
    return padding(text, width, filler).append(text);
}

std::string rpad(std::string_view text, std::size_t width, char filler) {
    return std::string(text) + padding(text, width, filler);
}

std::size_t Pieces::count(std::string_view text) const {
    return split(text, separator).size();
}

std::optional<std::string> Pieces::get(std::string_view text, std::size_t index) const {
    std::vector<std::string> pieces = split(text, separator);
    if (index >= pieces.size()) return std::nullopt;
    return std::move(pieces[index]);
}

std::string Pieces::range(std::string_view text, std::size_t first, std::size_t last) const {
    const std::vector<std::string> pieces = split(text, separator);
    std::vector<std::string> chosen;
    for (std::size_t i = first; i <= last && i < pieces.size(); ++i) chosen.push_back(pieces[i]);
    return join(chosen, separator);
}

std::string Pieces::set(std::string_view text, std::size_t index, std::string piece) const {
    std::vector<std::string> pieces = split(text, separator);
    (index < pieces.size() ? pieces[index] : pieces.emplace_back()) = std::move(piece);
    return join(pieces, separator);
}

}  // namespace tolvo::string_ext
