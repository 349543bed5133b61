#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/baker/core/content.h"

namespace tolvo::baker {

/// An opaque colour with channels from 0 to 1, and the three tones that go with it.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// Reads "#rrggbb".
    static std::optional<Colour> parse(std::string_view hex);
    std::string hex() const;

    Colour mixed(Colour other, double share) const;
    Colour outline() const;
    Colour shade() const;
    Colour highlight() const;
};

/// Values for the `$names` of a drawing.
using Variables = std::map<std::string, std::string>;

/// The colours of art/colours.txt, as "#rrggbb" by name.
Variables namedColours(Content& content);

/// Replaces each `$name` by its variable or named colour, and `$name.outline`, `.shade` and `.highlight` by that
/// tone of it. `$#rrggbb.shade` works too. Unknown names fail with their line of `file`.
std::string substitute(const std::string& file, std::string_view text, const Variables& variables,
                       const Variables& colours);

}  // namespace tolvo::baker
