#pragma once

namespace tolvo::ui {

/// Says which buttons, held at the same time, lose their press when one of them is released. With the defaults
/// every pair conflicts.
struct Filter {
    /// Two of one positive group always conflict, and two of one negative group never do.
    int groupIndex = 0;
    /// Otherwise two conflict when the mask of each takes in the category of the other.
    unsigned categoryBits = 1;
    unsigned maskBits = 0xFFFF;

    constexpr bool checkConflict(const Filter& other) const {
        if (groupIndex == other.groupIndex && groupIndex != 0) return groupIndex > 0;
        return (maskBits & other.categoryBits) != 0 && (categoryBits & other.maskBits) != 0;
    }
};

}  // namespace tolvo::ui
