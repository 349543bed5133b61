#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tolvo::car {

/// A cell of a grid. Rows and columns count outward from the origin: 1, 2, ... down and to the right, and
/// -1, -2, ... up and to the left. Only a point on the origin's own lines has the index 0.
struct CellId {
    int row = 0;
    int column = 0;

    /// As a document has it: "3,12".
    std::string text() const;
    static std::optional<CellId> parse(std::string_view text);

    auto operator<=>(const CellId&) const = default;
};

}  // namespace tolvo::car
