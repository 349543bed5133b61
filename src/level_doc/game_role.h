#pragma once

#include "level_doc/level_doc_loader.h"

/// What a game's roles need of a level.
namespace tolvo::level_doc::game_role {

/// Chooses the folder, and loads a level with its bodies where the file has it. Null when it is missing or refused.
Owned<LevelDocLoader> loadLevel(const std::string& levelFolder, const std::string& name);

/// Puts the role where the level's sprite of that name is, just beneath it. Throws when there is none.
void addToLevel(std::string_view uniqueName, DisplayObject& role, const LevelDocLoader& level);

}  // namespace tolvo::level_doc::game_role
