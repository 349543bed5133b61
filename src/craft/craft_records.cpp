/*
 * Turns figure data into the records the craft works with: a figure key into its file paths, and a
 * flat list of parts into one ordered list for each sheet.
 */
#include "craft/craft_records.h"

#include <algorithm>
#include <limits>

#include "engine/files/numbers.h"
#include "figures/figure_paths.h"

namespace tolvo::craft {

BasePathInfo BasePathInfo::of(const std::string& figureKey) {
    const figures::FigurePaths paths = figures::FigurePaths::of(figureKey);
    return {.exportPath = paths.exportPath,
            .materialPath = paths.materialPath,
            .materialShadowPath = paths.materialShadowPath,
            .imagePath = paths.imagePath,
            .imageHdPath = paths.imageHdPath,
            .maskPath = paths.maskPath,
            .outlinePath = paths.outlinePath,
            .outlinePath2 = paths.outlinePath2,
            .outlineMaskPath = paths.outlineMaskPath,
            .spriteShadowPath = paths.spriteShadowPath};
}

// Works in two passes, first grouping the parts with their numbers, then sorting each group and
// keeping the names. Parts with the orders 2, none and 1 on one sheet come out as third, first,
// second.
std::map<std::string, std::vector<std::string>> partsBySheet(const figures::SlotSettings::Parts& materialsData) {
    struct Entry {
        double order;
        std::string name;
    };
    std::map<std::string, std::vector<Entry>> sheets;
    for (const auto& [name, part] : materialsData) {
        const auto sheet = part.value("material");
        // A part that names no sheet is not cut from one, so it is left out of the result.
        if (!sheet) continue;
        const auto text = part.value("order");
        const auto order = text ? parseNumber(*text) : std::nullopt;
        // Infinity stands in for a missing or unreadable number, which sorts the part behind every
        // finite one.
        sheets[*sheet].push_back({order.value_or(std::numeric_limits<double>::infinity()), name});
    }
    std::map<std::string, std::vector<std::string>> result;
    for (auto& [sheet, entries] : sheets) {
        // Stable, so parts with equal numbers, or with none, keep the order in which they were
        // read.
        std::ranges::stable_sort(entries, {}, &Entry::order);
        for (Entry& entry : entries) result[sheet].push_back(std::move(entry.name));
    }
    return result;
}

}  // namespace tolvo::craft
