/*
 * Finds level files and pictures under resourceDir and keeps the list of main layers as Handles,
 * so that a layer can be removed without being struck off here.
 */
#include "level_doc/runtime.h"

#include "engine/files/files.h"
#include "level_doc/nodes/layer.h"

namespace tolvo::level_doc {

std::optional<std::string> LDSettings::read(const std::string& folder, const std::string& fileName) const {
    auto text = files().read(FilePath{folder, resourceDir} / fileName);
    return text ? std::move(text) : files().read({fileName, resourceDir});
}

FilePath LDSettings::imageFileWithFolder(const std::string& fileName) const {
    return FilePath{levelFolders().imagesSubfolder, resourceDir} / fileName;
}

Size LDSettings::sizeForImageFile(const std::string& fileName) const {
    // Loads the whole texture to measure it.
    return loadTexture({fileName, resourceDir})->size();
}

std::vector<LDLayer*> LDSettings::allLDMainLayers() const {
    std::vector<LDLayer*> layers;
    for (const Handle<LDLayer>& layer : mainLayers_) {
        if (layer) layers.push_back(layer.get());
    }
    return layers;
}

void LDSettings::addMainLayer(LDLayer& layer) {
    // Dropping dead handles here keeps the list from growing level after level; allLDMainLayers is
    // const and must itself skip those that die later.
    std::erase_if(mainLayers_, [](const Handle<LDLayer>& known) { return !known; });
    mainLayers_.emplace_back(layer);
}

TexturePtr MyLDSharedInfo::getTexture(const std::string& fileName) const {
    return textures_.contains(fileName) ? textures_.at(fileName) : nullptr;
}

}  // namespace tolvo::level_doc
