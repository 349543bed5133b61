/*
 * Sorts piece names into equipment kinds, first by an exact match in a table of stickers and then
 * by the parts of the name itself. The kind names stand in the order of the enumerators, so a kind
 * turns into its name, and a found name into its kind, by index alone. A group's equipment is
 * found by putting the same test to the name of each of its pieces.
 */
#include "car/catalogue/equip_names.h"

#include <algorithm>

namespace tolvo::car {
namespace {

/// In the order of EquipKind.
constexpr std::string_view kKindNames[] = {"guanzi", "guanzi2", "airscrew1",   "airscrew2", "airscrew3", "stack1",
                                           "stack2", "stack3",  "light_green", "light_red", "animal",    "character"};

constexpr std::pair<std::string_view, EquipKind> kStickers[] = {
    {"pasters-new-pasters-82", EquipKind::Airscrew2},
    {"pasters-character-animal-cayman", EquipKind::Animal},
    {"pasters-character-animal-dog", EquipKind::Animal},
    {"pasters-character-animal-frog", EquipKind::Animal},
    {"pasters-character-animal-lion", EquipKind::Animal},
    {"pasters-character-animal-tiger", EquipKind::Animal},
    {"pasters-character-animal-wolf", EquipKind::Animal},
    {"pasters-character-spine-girl", EquipKind::Character},
    {"pasters-character-spine-girl2", EquipKind::Character},
    {"pasters-character-spine-labor", EquipKind::Character},
    {"pasters-character-spine-policeman", EquipKind::Character},
    {"pasters-mix-spine-zhongxinqiu", EquipKind::Character},
    {"pasters-mix-spine-luoxuanj", EquipKind::Character},
    {"pasters-mix-spine-guang3", EquipKind::Guanzi2},
    {"pasters-mix-spine-guang2", EquipKind::Guanzi},
    {"pasters-new-yanchong-1", EquipKind::Stack1},
    {"pasters-new-yanchong-2", EquipKind::Stack2},
    {"pasters-new-yanchong-3", EquipKind::Stack3},
};

}  // namespace

std::string_view nameOf(EquipKind kind) {
    // The enumerator's value is the index, so a new kind needs its name at the same place in the
    // table.
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<EquipKind> checkEquip(std::string_view pieceName) {
    // These stickers begin with "pasters", which the test on the parts below refuses, so they have
    // to be looked up by their whole name.
    for (const auto& [sticker, kind] : kStickers) {
        if (sticker == pieceName) return kind;
    }
    const std::vector<std::string> parts = config::getBlockInfo(pieceName);
    if (parts.size() < 3 || parts[0] != "equips") return std::nullopt;
    // "equips-light-green-1" gives "light_green", which is found at index 8 and so becomes
    // LightGreen. The joined text has an underscore, so of the present names only the two lights
    // can match here.
    const auto* match = std::ranges::find(kKindNames, parts[1] + "_" + parts[2]);
    if (match == std::end(kKindNames)) return std::nullopt;
    return static_cast<EquipKind>(match - std::begin(kKindNames));
}

std::vector<Piece*> findOutEquips(const Group& group) {
    std::vector<Piece*> pieces = piecesOf(group);
    std::erase_if(pieces, [](const Piece* piece) { return !checkEquip(piece->name); });
    return pieces;
}

}  // namespace tolvo::car
