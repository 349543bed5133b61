#pragma once

#include "level_doc/level_doc_loader.h"

namespace tolvo::level_doc {

struct LoadOptions {
    /// Moves every sprite as it gets its body. Without physics nothing moves.
    Vec2 offset;
    bool isPhysics = false;
    bool startAllPaths = false;
};

/// From now on level files come from `folder`, and sprite documents and their sheets from its "sprites".
void setLevelPath(const std::string& folder, bool dynamicLoad = false);

/// Loads `name` + ".level" of the level folder. Null, with a line on the console, for a file that is missing,
/// refused or empty. Throws for a missing picture.
Owned<LevelDocLoader> loadLevel(const std::string& name, const LoadOptions& options = {});

/// Chooses the folder and loads a level's nodes alone.
Owned<LevelDocLoader> load(const std::string& folder, const std::string& name);
/// The same, with the level's main layer on top of `parent`.
Owned<LevelDocLoader> loadInto(Group& parent, const std::string& folder, const std::string& name);

/// Makes a sprite of a sprite document, animated if the document says so, on top of `parent`. Null, with a line on
/// the console, when there is no such sprite.
LDSprite* createSpriteFromDocument(Group& parent, const std::string& spriteName, const std::string& sheetName,
                                   const std::string& documentName);

}  // namespace tolvo::level_doc
