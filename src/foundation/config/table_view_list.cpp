/*
 * Builds the paints of a colour bar in their fixed order, sizing each entry from the screen width
 * less a margin.
 */
#include "foundation/config/table_view_list.h"

#include <string_view>

#include <fmt/core.h>

namespace tolvo {
namespace {

constexpr std::string_view kStartPaint = "00ccff";
constexpr std::string_view kWhitePaint = "ffffff_";
// The order counts, since a paint's place is part of its picture's name.
constexpr std::string_view kPaints[] = {"ffa6ac",    "ffde00", "ff7300", "da0501",    "b6db00", "56bf00",
                                        kStartPaint, "009dfe", "9b68ee", kWhitePaint, "000000_"};
constexpr std::size_t kColorDigits = 6;
constexpr double kBarMargin = 200;
constexpr double kPlacesInBar = 12;
constexpr double kEntryHeight = 110;

}  // namespace

TableViewList TableViewList::forScreenWidth(double width) {
    TableViewList list{.toolbarWidth = width - kBarMargin};
    for (const std::string_view paint : kPaints) {
        // Only the six digits go into the name, and the place counts from 1 because the entry is
        // not yet in the list: "ffffff_" in tenth place gives "ffffff_10".
        const std::string picture = fmt::format("{}_{}", paint.substr(0, kColorDigits), list.brushesList.size() + 1);
        list.brushesList.push_back({.color = std::string(paint),
                                    .defaultImage = picture,
                                    .overImage = picture,
                                    .selected = paint == kStartPaint,
                                    .size = {std::floor(list.toolbarWidth / kPlacesInBar), kEntryHeight}});
        if (paint == kWhitePaint) list.brushesList.back().memberColor = "c0c0c0";
    }
    return list;
}

}  // namespace tolvo
