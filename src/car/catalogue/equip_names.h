#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "car/catalogue/piece.h"

namespace tolvo::car {

/// The kinds of piece that move while the car drives, in the order in which they are made.
enum class EquipKind {
    Guanzi,
    Guanzi2,
    Airscrew1,
    Airscrew2,
    Airscrew3,
    Stack1,
    Stack2,
    Stack3,
    LightGreen,
    LightRed,
    Animal,
    Character,
};

/// "guanzi", "airscrew2", "light_green" and so on.
std::string_view nameOf(EquipKind kind);

/// Nothing for a piece that is no equipment.
std::optional<EquipKind> checkEquip(std::string_view pieceName);
/// The group's pieces that are equipment, back to front.
std::vector<Piece*> findOutEquips(const Group& group);

}  // namespace tolvo::car
