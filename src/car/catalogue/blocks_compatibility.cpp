/*
 * Translates the piece names of old documents into present ones. getRealName chooses a table by
 * the kind of piece, brings the name into the form that the table uses, and looks it up. A missing
 * entry means that the piece has no successor, except for wheels, which fall back to a standard
 * one. The tables are built anew for each call.
 */
#include "car/catalogue/blocks_compatibility.h"

#include <map>

#include <fmt/core.h>

#include "car/catalogue/piece_name.h"
#include "foundation/text/string_ext.h"

namespace tolvo::car {
namespace {

using NameMap = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kStandardWheel = "equips-tire-1-3";

// A name that has not changed still needs its entry, since a missing one counts as having no
// successor.
void keep(NameMap& names, const std::string& name) {
    names[name] = name;
}

NameMap lightsAndWindows() {
    NameMap names{{"equips-light-green-3", "equips-top-light-green"},
                  {"equips-light-red-2", "equips-top-light-red"},
                  {"equips-light-yellow-6", "equips-back-light-yellow"},
                  {"equips-light-yellow-7", "equips-front-light-yellow"}};
    for (int number = 1; number <= 15; ++number) keep(names, fmt::format("equips-window-grey-{}", number));
    return names;
}

// Maps old shape numbers to new ones, in white only. Shape 26 has no successor, and several shapes
// may share one: 1 and 2 both become 9. Old and new numbers overlap, so a name must be translated
// only once: 1 gives 9, but a second pass would turn that into 12.
NameMap whiteBricks() {
    constexpr std::pair<int, int> numbers[] = {
        {1, 9},   {2, 9},   {3, 1},   {4, 3},   {5, 4},    {6, 5},   {7, 10},   {8, 11},   {9, 12},   {10, 14},
        {11, 43}, {12, 42}, {13, 44}, {14, 45}, {15, 35},  {16, 34}, {17, 36},  {18, 37},  {19, 45},  {20, 44},
        {21, 41}, {22, 40}, {23, 40}, {24, 41}, {25, 217}, {27, 7},  {28, 214}, {29, 223}, {30, 223}, {31, 54}};
    const auto brick = [](int number) { return fmt::format("blocks-block-white-{}", number); };
    NameMap names;
    for (const auto& [before, now] : numbers) names[brick(before)] = brick(now);
    for (int number = 1; number <= 4; ++number) keep(names, fmt::format("blocks-car-white-{}", number));
    return names;
}

NameMap stickers() {
    NameMap names{{"pasters-airscrew2-nil-34", "pasters-new-pasters-82"},
                  {"pasters-save-nil-36", "pasters-new-pasters-80"},
                  {"pasters-icecream-nil-1", "pasters-new-icecream-20"},
                  {"pasters-icecream-nil-2", "pasters-new-food-6"},
                  {"pasters-icecream-nil-3", "pasters-new-food-7"},
                  {"pasters-animal-tiger-1", "pasters-character-animal-tiger"},
                  {"pasters-animal-lion-2", "pasters-character-animal-lion"},
                  {"pasters-animal-frog-3", "pasters-character-animal-frog"},
                  {"pasters-animal-cayman-5", "pasters-character-animal-cayman"},
                  {"pasters-animal-dog-6", "pasters-character-animal-dog"},
                  {"pasters-animal-wolf-7", "pasters-character-animal-wolf"}};
    for (char letter = 'a'; letter <= 'z'; ++letter) keep(names, fmt::format("pasters-letter-nil-{}", letter));
    for (int digit = 0; digit <= 9; ++digit) keep(names, fmt::format("pasters-number-nil-{}", digit));
    for (const int number : {22, 28}) keep(names, fmt::format("pasters-paster-nil-{}", number));
    for (const char* color : {"black", "gray", "red", "yellow"}) keep(names, fmt::format("pasters-stair-{}-1", color));
    return names;
}

NameMap wheels() {
    NameMap names;
    // Designs left out here, such as 6, 16 and 17, end up as the standard wheel.
    for (const int design : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21}) {
        keep(names, fmt::format("equips-tire-{}-3", design));
    }
    keep(names, "equips-tire-grey-3");
    return names;
}

// Returns a copy of the text, because the callers pass temporary tables that are gone once the
// lookup's statement ends.
std::optional<std::string> lookUp(const NameMap& names, std::string_view name) {
    const auto entry = names.find(name);
    return entry == names.end() ? std::nullopt : std::make_optional(entry->second);
}

}  // namespace

std::optional<std::string> getRealName(std::string_view oldName) {
    const BlockType type = config::getBlockType(oldName);
    if (type == BlockType::Paster) return lookUp(stickers(), oldName);
    if (type == BlockType::Wheel) {
        // Every name in wheels() ends in "-3", so the name is adjusted before the search. A wheel
        // that is still not found becomes the standard one, so this branch never returns nothing.
        return lookUp(wheels(), string_ext::Pieces{"-"}.set(oldName, 3, "3")).value_or(std::string(kStandardWheel));
    }
    // Wheel names begin with "equips" as well, so the wheel test has to come first.
    if (oldName.starts_with("equips")) return lookUp(lightsAndWindows(), oldName);
    // The colour is swapped for the base colour during the search and put back on the result:
    // "blocks-block-red-3" is sought as "blocks-block-white-3", found as "blocks-block-white-1"
    // and returned as "blocks-block-red-1".
    const auto white = lookUp(whiteBricks(), config::withColor(oldName, config::kBaseColor));
    return white ? std::make_optional(config::withColor(*white, config::colorOf(oldName))) : std::nullopt;
}

}  // namespace tolvo::car
