/*
 * Fills in the `$` references of a drawing's text and computes the colour tones they can ask for.
 * substitute walks the text from one `$` to the next and lets takeReference consume the name and
 * its tones from the same view, so both always agree on where to go on. Colours travel as
 * "#rrggbb" text and become channels only while tones are applied.
 */
#include "tools/baker/art/colour.h"

#include <algorithm>
#include <charconv>

namespace tolvo::baker {
namespace {

constexpr std::size_t kHexLength = 7;
constexpr Colour kWhite{1, 1, 1};
/// Tones darken towards a deep blue, which keeps them lively where black would muddy them.
constexpr Colour kDusk{0.11, 0.10, 0.20};

/// The weaker channels fall further, so that yellow darkens to amber and not to olive.
Colour darkened(Colour colour, double share) {
    // The floor of 0.20 keeps black from dividing by zero. For (1, 0.8, 0.2) the deepened colour
    // is (1, 0.64, 0.04), and shade() ends near (0.89, 0.69, 0.17). A share above 2/3 would push
    // the first mix past its target.
    const double peak = std::max({colour.red, colour.green, colour.blue, kDusk.blue});
    const auto deepened = [peak](double channel) { return channel * channel / peak; };
    return colour.mixed({deepened(colour.red), deepened(colour.green), deepened(colour.blue)}, share * 1.5)
        .mixed(kDusk, share);
}

/// Takes the name at the front of `text`.
std::string takeName(std::string_view& text) {
    // A dot ends the name, which leaves the tones for the caller. At the end of the text `end` is
    // npos and the whole rest is taken.
    const auto end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_#");
    std::string name(text.substr(0, end));
    text.remove_prefix(name.size());
    return name;
}

std::string lookUp(const std::string& name, const Variables& variables) {
    const auto found = variables.find(name);
    return found == variables.end() ? name : found->second;
}

/// Takes a reference, whose `$` is gone, from the front of `text` and gives its value.
std::string takeReference(std::string_view& text, const Place& place, const Variables& variables,
                          const Variables& colours) {
    const std::string name = takeName(text);
    place.require(variables.contains(name) || colours.contains(name) || Colour::parse(name), "unknown name ${}", name);
    // A variable may hold the name of a colour, and it wins over a colour of its own name. What
    // neither map knows passes through unchanged, which is how a literal such as `$#ef4b45` works.
    std::string value = lookUp(lookUp(name, variables), colours);
    std::optional<Colour> colour = Colour::parse(value);
    // The dot stays in the text for plain values: with `size` at 12, `$size.5` becomes 12.5.
    if (!colour) return value;
    // Tones can be chained, each working on the unrounded result of the one before.
    while (text.starts_with('.')) {
        text.remove_prefix(1);
        const std::string tone = takeName(text);
        place.require(tone == "outline" || tone == "shade" || tone == "highlight", "unknown tone '{}'", tone);
        colour = tone == "outline" ? colour->outline() : tone == "shade" ? colour->shade() : colour->highlight();
    }
    return colour->hex();
}

}  // namespace

std::optional<Colour> Colour::parse(std::string_view hex) {
    unsigned rgb = 0;
    if (hex.size() != kHexLength || hex.front() != '#') return std::nullopt;
    // Parsing stops at the first character that is not a hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(hex.begin() + 1, hex.end(), rgb, 16).ptr != hex.end()) return std::nullopt;
    return Colour{(rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

std::string Colour::hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(red * 255), std::lround(green * 255),
                       std::lround(blue * 255));
}

Colour Colour::mixed(Colour other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share)};
}

Colour Colour::outline() const {
    return darkened(*this, 0.34);
}

Colour Colour::shade() const {
    return darkened(*this, 0.12);
}

Colour Colour::highlight() const {
    return mixed(kWhite, 0.48);
}

Variables namedColours(Content& content) {
    Variables colours;
    for (const Line& line : content.lines("art/colours.txt")) {
        line.require(Colour::parse(line.word(1)).has_value(), "'{}' is not a colour such as #ef4b45", line.word(1));
        // When a name is listed twice, the later line wins.
        colours[line.word(0)] = line.word(1);
    }
    return colours;
}

std::string substitute(const std::string& file, std::string_view text, const Variables& variables,
                       const Variables& colours) {
    std::string result;
    Place place{file};
    for (auto mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        result += text.substr(0, mark);
        // Lines are counted before the prefix is dropped, so that an error names the line of its
        // own `$`. Inserted values are not searched again.
        place.line += static_cast<int>(std::ranges::count(text.substr(0, mark), '\n'));
        text.remove_prefix(mark + 1);
        result += takeReference(text, place, variables, colours);
    }
    return result.append(text);
}

}  // namespace tolvo::baker
