#pragma once

#include "tools/baker/art/colour.h"

namespace tolvo::baker {

/// Makes an SVG source stand alone: fills in its `$names`, and copies in every file that it refers to by
/// `href="other.svg#id"`, `href="other.svg"` or `url(other.svg#id)`, found relative to `file`.
std::string expandSvg(Content& content, const std::string& file, std::string_view text, const Variables& variables);

}  // namespace tolvo::baker
