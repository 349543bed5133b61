#pragma once

#include "craft/outline.h"

namespace tolvo::devtools {

/// The recorder's outline: one numbered dot on every vertex of the traced polygon, and the vertices themselves as
/// the path, closed. No file is read and nothing is resampled, so the recorded vertices are those of the trace.
class MyOutline : public craft::OutlineGenerator {
public:
    static constexpr double kDotRadius = 10;

    craft::CutOutline createWithDot(Group& parent, const std::string& imageHdPath, const DisplayObject& thumb,
                                    std::string_view color) const override;
};

}  // namespace tolvo::devtools
