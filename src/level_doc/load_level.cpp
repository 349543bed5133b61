/*
 * Loads a level in a fixed order: read the file, build its nodes, then start the paths and add
 * physics if the options ask for it. The chosen folder is shared state that outlives the call, so
 * it also decides where later loads look.
 */
#include "level_doc/load_level.h"

#include "level_doc/runtime.h"

namespace tolvo::level_doc {

void setLevelPath(const std::string& folder, bool dynamicLoad) {
    levelFolders() = {.imagesSubfolder = folder + "/sprites", .levelsSubfolder = folder};
    ldSettings().isDynamicLoad = dynamicLoad;
}

Owned<LevelDocLoader> loadLevel(const std::string& name, const LoadOptions& options) {
    Owned<LevelDocLoader> level = LevelDocLoader::initWithContentOfFile(name + ".level");
    if (!level) return nullptr;
    level->instantiateObjects();
    // A level without layers is given up here, so the caller gets null just as for a file that
    // could not be read.
    if (level->allLayers().empty()) return nullptr;
    if (options.startAllPaths) level->startAllPaths();
    if (options.isPhysics) level->addPhysics(options.offset);
    return level;
}

Owned<LevelDocLoader> load(const std::string& folder, const std::string& name) {
    // The default argument also switches dynamic loading off, whatever an earlier call had chosen.
    setLevelPath(folder);
    return loadLevel(name);
}

Owned<LevelDocLoader> loadInto(Group& parent, const std::string& folder, const std::string& name) {
    Owned<LevelDocLoader> level = load(folder, name);
    // Without a main layer the loader is still returned, and `parent` stays as it was.
    if (level && level->layer()) parent.insert(*level->layer());
    return level;
}

LDSprite* createSpriteFromDocument(Group& parent, const std::string& spriteName, const std::string& sheetName,
                                   const std::string& documentName) {
    SpriteInfoPtr info = spriteDocuments().dictionaryForSpriteNamed(spriteName, sheetName, documentName);
    return info ? LDSprite::create(parent, std::move(info)) : nullptr;
}

}  // namespace tolvo::level_doc
