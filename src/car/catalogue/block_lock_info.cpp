/*
 * Builds a table from piece names to lock flags, with every flag false. Most names are put
 * together from number ranges, letters and short lists, to which the loops add the common prefix.
 * Each call returns a new table, so a caller may change its flags without affecting another's.
 */
#include <fmt/core.h>

#include "car/catalogue/lock_table.h"

namespace tolvo::car {
namespace {

// Only the endings are listed; "blue-1" becomes "equips-light-blue-1".
constexpr std::string_view kLights[] = {"blue-1", "green-3", "r+y-4", "r+y-5", "red-2", "yellow-6", "yellow-7"};

constexpr std::string_view kStickers[] = {
    "airscrew1-nil-33", "airscrew2-nil-34", "airscrew3-nil-35", "boat-nil-39",    "guanzi-guanzi1-2", "guanzi2-nil-36",
    "heart-nil-38",     "icecream-nil-1",   "icecream-nil-2",   "icecream-nil-3", "mirror1-nil-33",   "mirror2-nil-34",
    "mirror3-nil-35",   "oil1-nil-37",      "oil2-nil-38",      "oil3-nil-39",    "paster-nil-1",     "paster-nil-6",
    "paster-nil-7",     "paster-nil-22",    "paster-nil-28",    "paster-nil-29",  "save-nil-36",      "stack1-nil-30",
    "stack2-nil-31",    "stack3-nil-32",    "stair-black-1",    "stair-gray-1",   "stair-red-1",      "stair-yellow-1",
    "star-nil-37",      "animal-cayman-5",  "animal-dog-6",     "animal-frog-3",  "animal-lion-2",    "animal-monkey-4",
    "animal-rabbit-8",  "animal-tiger-1",   "animal-wolf-7",
};

/// A run of names that differ in one number.
struct Family {
    std::string_view prefix;
    // Both ends are included, so equal ones give a single name: 14 to 14 with "-1" yields just
    // "equips-tire-14-1".
    int first = 0;
    int last = 0;
    std::string_view suffix;
};

// The gaps between ranges matter: white block 10 and tire 6 get no entry. A prefix may recur with
// another range or suffix, as the tires do for "-2" and "-3".
constexpr Family kFamilies[] = {
    {"blocks-block-white-", 1, 9},  {"blocks-block-white-", 11, 31}, {"blocks-car-white-", 1, 4},
    {"equips-tire-", 1, 5, "-2"},   {"equips-tire-", 7, 13, "-2"},   {"equips-tire-", 14, 14, "-1"},
    {"equips-tire-", 15, 24, "-2"}, {"equips-tire-", 1, 5, "-3"},    {"equips-tire-", 7, 24, "-3"},
    {"equips-tire-grey-", 2, 3},    {"equips-window-grey-", 1, 7},   {"pasters-number-nil-", 0, 9},
};

}  // namespace

LockFlags blockLockInfo() {
    LockFlags flags;
    for (const Family& family : kFamilies) {
        for (int number = family.first; number <= family.last; ++number) {
            flags[fmt::format("{}{}{}", family.prefix, number, family.suffix)] = false;
        }
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) flags[fmt::format("pasters-letter-nil-{}", letter)] = false;
    for (const std::string_view light : kLights) flags[fmt::format("equips-light-{}", light)] = false;
    for (const std::string_view sticker : kStickers) flags[fmt::format("pasters-{}", sticker)] = false;
    return flags;
}

}  // namespace tolvo::car
