/*
 * Turns the equipment pieces of a car into live objects and keeps handles to them in the order of
 * the pieces. Creation picks a class by kind, names the object and starts it. The alarm methods
 * later find the lights by that name, so no separate list of them has to be kept in step.
 */
#include "car/equipment/equips_manager.h"

#include "car/equipment/chimney.h"
#include "car/equipment/figure_equipment.h"

namespace tolvo::car {
namespace {

/// More than the workshop lets a child build. A downloaded car loses the rest.
constexpr std::size_t kMaxEquipment = 200;

Equipment& newEquipment(CarContext& ctx, Group& parent, const Piece& piece, EquipKind kind) {
    const std::string kindName(nameOf(kind));
    // Called only for animals and characters, so the block info of other pieces needs no fourth
    // field.
    const auto figureName = [&] { return config::getBlockInfo(piece.name).at(3); };
    switch (kind) {
        case EquipKind::Guanzi: return parent.add<ExhaustPipe>(ctx, piece, kindName, "equips-guanzi-guanzi2");
        case EquipKind::Guanzi2: return parent.add<ExhaustPipe>(ctx, piece, kindName, "equips-guanzi2-guanzi3");
        case EquipKind::Airscrew1:
        case EquipKind::Airscrew2:
        case EquipKind::Airscrew3: return parent.add<Airscrew>(ctx, piece, kindName);
        case EquipKind::Stack1:
        case EquipKind::Stack2:
        case EquipKind::Stack3: return parent.add<Chimney>(ctx, piece, kind);
        case EquipKind::LightGreen: return parent.add<FigureEquipment>(ctx, piece, "light/green");
        case EquipKind::LightRed: return parent.add<FigureEquipment>(ctx, piece, "light/red");
        case EquipKind::Animal: return parent.add<Passenger>(ctx, piece, figureName());
        case EquipKind::Character: return parent.add<Passenger>(ctx, piece, "attachments/" + figureName());
    }
    // Reached by a kind that has no case above. A new kind needs one, or creating a car with it
    // throws.
    throwError("Equip action name {} not exists", kindName);
}

}  // namespace

EquipsManager EquipsManager::create(CarContext& ctx, const Group& pieces, Group& parent) {
    EquipsManager manager;
    for (const Piece* piece : piecesOf(pieces)) {
        const std::optional<EquipKind> kind = checkEquip(piece->name);
        // The limit counts equipment made, not pieces looked at: plain bricks use up none of it.
        if (!kind || manager.equips.size() == kMaxEquipment) continue;
        Equipment& equipment = newEquipment(ctx, parent, *piece, *kind);
        // getAlarm depends on this name, since it looks for the prefix "light".
        equipment.name = nameOf(*kind);
        equipment.startPlay();
        manager.equips.emplace_back(equipment);
    }
    return manager;
}

std::vector<Handle<Equipment>> EquipsManager::getAlarm() const {
    std::vector<Handle<Equipment>> lights;
    for (const Handle<Equipment>& equipment : equips) {
        // A handle whose object is gone is passed over, so callers may use each result at once.
        if (equipment && equipment->name.starts_with("light")) lights.push_back(equipment);
    }
    return lights;
}

void EquipsManager::setAlarm(bool isOn) const {
    // Starting a light that already plays changes nothing, because its class does not restart
    // while playing.
    for (const Handle<Equipment>& light : getAlarm()) isOn ? light->startPlay() : light->stopPlay();
}

void EquipsManager::removeSelf() {
    // The list is emptied before the first removal, so a second call finds nothing to remove.
    for (const Handle<Equipment>& equipment : std::exchange(equips, {})) removeObject(equipment);
}

}  // namespace tolvo::car
