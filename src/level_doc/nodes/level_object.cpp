/*
 * Maps the class name in a level file to a table of triggers with empty scripts, then fills that
 * table from the file's properties, so the class and not the file decides which triggers an object
 * has.
 */
#include "level_doc/nodes/level_object.h"

#include <algorithm>
#include <array>

namespace tolvo::level_doc {
namespace {

// Level files spell the names so.
constexpr std::array<std::string_view, 3> kLoadClasses{"RotateClass", "MoveLeftRightCLass", "MoveUpDownClass"};
constexpr std::array<std::string_view, 5> kCollisionClasses{"PhysicToDynamicClass", "normalwood", "RockDown",
                                                            "Touchwoodupdown", "IronElevatorDown"};

}  // namespace

std::optional<ActionScript> customClassInstanceWithName(std::string_view className) {
    if (std::ranges::count(kLoadClasses, className) > 0) return ActionScript{{"onLoad", ""}};
    if (std::ranges::count(kCollisionClasses, className) > 0) return ActionScript{{"onRoleCollied", ""}};
    if (className != "Default") return std::nullopt;
    return ActionScript{{"onCollidedWith", ""}, {"onRoleCollied", ""}, {"onLoad", ""}, {"onRepeatableCollided", ""}};
}

void LevelObject::setCustomClass(const std::optional<CustomClassInfo>& info) {
    if (info) ldUserCustomInfo = customClassInstanceWithName(info->className);
    if (!info || !ldUserCustomInfo) return;
    ldUserClassName = info->className;
    // Goes through the class's triggers, not the file's: RockDown with scripts for onLoad and
    // onRoleCollied keeps only the second. A trigger without a property stays, with an empty
    // script.
    for (auto& [trigger, script] : *ldUserCustomInfo) {
        if (info->properties.contains(trigger)) script = info->properties.at(trigger);
    }
}

}  // namespace tolvo::level_doc
