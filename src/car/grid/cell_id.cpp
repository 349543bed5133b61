/*
 * Writes a cell as row, comma, column and reads it back; a missing comma, or a side that is no
 * integer, gives nothing rather than half a cell.
 */
#include "car/grid/cell_id.h"

#include <fmt/core.h>

#include "engine/files/numbers.h"

namespace tolvo::car {

std::string CellId::text() const {
    return fmt::format("{},{}", row, column);
}

std::optional<CellId> CellId::parse(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> row = parseInteger(text.substr(0, comma));
    const std::optional<int> column = parseInteger(text.substr(comma + 1));
    if (!row || !column) return std::nullopt;
    return CellId{*row, *column};
}

}  // namespace tolvo::car
