/*
 * Loads a level from a chosen folder, setting the path before the load, and places a role by the
 * level's named sprite.
 */
#include "level_doc/game_role.h"

#include "figures/game_role.h"
#include "level_doc/load_level.h"

namespace tolvo::level_doc::game_role {

Owned<LevelDocLoader> loadLevel(const std::string& levelFolder, const std::string& name) {
    setLevelPath(levelFolder);
    return level_doc::loadLevel(name, {.isPhysics = true});
}

void addToLevel(std::string_view uniqueName, DisplayObject& role, const LevelDocLoader& level) {
    const LDSprite* sprite = level.spriteWithUniqueName(uniqueName);
    // The next line dereferences the sprite, so null must stop here.
    if (!sprite) throwError("the level has no sprite \"{}\"", uniqueName);
    figures::addToLevel(*sprite, role);
}

}  // namespace tolvo::level_doc::game_role
