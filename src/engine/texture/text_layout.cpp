/*
 * Turns a UTF-8 text into placed lines of UTF-32 characters. The text is decoded and split at
 * newlines, each paragraph is cut to the box's width if it has one, and only then are the open
 * sides of the box measured and the pens set. The font measures in ems, so the width is divided by
 * the font size before the cut and measured widths are multiplied by it.
 */
#include "engine/texture/text_layout.h"

#include <algorithm>
#include <bit>

namespace tolvo {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a UTF-8 text. What is malformed reads as the replacement character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xC3 has two, so 0xC3 0xA9 yields 3 << 6 |
    // 0x29, which is 0xE9. A single one bit marks a continuation byte without a start.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next as a start of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::vector<std::u32string> paragraphsOf(std::string_view text) {
    std::vector<std::u32string> paragraphs(1);
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character == U'\n') {
            paragraphs.emplace_back();
        } else if (character != U'\r') {
            paragraphs.back() += character == U'\t' ? U' ' : character;
        }
    }
    return paragraphs;
}

/// How much of `text` goes on a line of `ems`: whole words if one fits, and never nothing.
std::size_t fittingLength(std::u32string_view text, const Font& font, double ems) {
    constexpr double kRounding = 1e-9;
    std::size_t length = std::min<std::size_t>(1, text.size());
    while (length < text.size() && font.width(text.substr(0, length + 1)) <= ems + kRounding) ++length;
    if (length == text.size()) return length;
    // The search includes the character just past the fit: where 2 characters of "ab cd" fit, the
    // space at 2 keeps "ab" whole.
    const std::size_t space = text.rfind(U' ', length);
    return space == text.npos || space == 0 ? length : space;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, std::shared_ptr<const Font> typeface, double fontSize, Size box,
                       double alignment)
    : font(std::move(typeface)), fontSize(fontSize), size(box) {
    for (const std::u32string& paragraph : paragraphsOf(utf8)) {
        std::u32string_view rest = paragraph;
        // Runs once even for an empty paragraph, so that a blank line takes up its height.
        do {
            const std::size_t length = box.width > 0 ? fittingLength(rest, *font, box.width / fontSize) : rest.size();
            lines.push_back({std::u32string(rest.substr(0, length))});
            // Spaces at a break belong to neither line; those that open a paragraph stay.
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
        } while (!rest.empty());
    }

    const double lineHeight = font->lineHeight() * fontSize;
    const auto widthOf = [&](const TextLine& line) { return font->width(line.characters) * fontSize; };
    if (box.width <= 0) size.width = widthOf(*std::ranges::max_element(lines, {}, widthOf));
    if (box.height <= 0) size.height = lineHeight * static_cast<double>(lines.size());

    double baseline = font->ascent() * fontSize;
    for (TextLine& line : lines) {
        line.pen = {(size.width - widthOf(line)) * alignment, baseline};
        baseline += lineHeight;
    }
    // Baselines only grow downwards, so the first one below the box ends the text. The first line
    // is kept even in a box too low for it.
    lines.erase(
        std::find_if(lines.begin() + 1, lines.end(), [&](const TextLine& line) { return line.pen.y > size.height; }),
        lines.end());
}

}  // namespace tolvo
