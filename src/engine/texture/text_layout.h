#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture/font.h"

namespace tolvo {

struct TextLine {
    std::u32string characters;
    /// The left end of its baseline, from the top-left corner of the box.
    Vec2 pen;
};

/// A text broken into lines and placed in its box. All in units.
struct TextLayout {
    /// A side of `box` that is 0 follows the text. `alignment` runs from 0 for left to 1 for right.
    TextLayout(std::string_view utf8, std::shared_ptr<const Font> font, double fontSize, Size box, double alignment);

    std::shared_ptr<const Font> font;
    double fontSize;
    Size size;
    std::vector<TextLine> lines;
};

}  // namespace tolvo
