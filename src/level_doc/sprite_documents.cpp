/*
 * Reads sprite documents on first use and answers lookups by document, then by sheet or animation,
 * then by sprite. Each lookup starts at sceneNodeForDocument, which fills the table of documents;
 * the others return pointers or records from it. pictureOf joins a sprite's frame with an image
 * file to make a paint. Plain pointers stay good as more documents are read, because a std::map
 * does not move its entries, but clearInfo ends them.
 */
#include "level_doc/sprite_documents.h"

#include "engine/core/console.h"
#include "level_doc/format/document_reader.h"
#include "level_doc/runtime.h"

namespace tolvo::level_doc {
namespace {

template <typename Value>
const Value* entryOf(const std::map<std::string, Value>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

SpriteDocumentInfo loadDocument(const std::string& documentName) {
    const auto text = ldSettings().read(levelFolders().imagesSubfolder, documentName);
    if (text) return readSpriteDocument(*text, documentName);
    printLine(fmt::format("LEVELDOC ERROR: Sprite Document {} was not found.", documentName));
    // An empty document is kept like a real one, so the missing file is reported once and not
    // tried again until clearInfo; lookups in it then fail one by one with their own lines.
    return {};
}

}  // namespace

const SpriteDocumentInfo& SpriteDocumentLoader::sceneNodeForDocument(const std::string& documentName) {
    // The test comes first because emplace would evaluate loadDocument even for a name already
    // there, and read the file again.
    if (!scenes_.contains(documentName)) scenes_.emplace(documentName, loadDocument(documentName));
    return scenes_.at(documentName);
}

SpriteInfoPtr SpriteDocumentLoader::dictionaryForSpriteNamed(const std::string& spriteName,
                                                             const std::string& sheetName,
                                                             const std::string& documentName) {
    if (const SheetInfo* sheet = entryOf(sceneNodeForDocument(documentName).sheets, sheetName)) {
        if (const SpriteInfoPtr* sprite = entryOf(sheet->sprites, spriteName)) return *sprite;
        printLine(fmt::format("Info for sprite named {} could not be found in sheet named {}", spriteName, sheetName));
    } else {
        printLine(fmt::format("Could not find sheet named {}", sheetName));
    }
    // Both failures end here, so each prints two lines: the step that failed, then the whole
    // search.
    printLine(fmt::format("Could not find info for sprite named {} in sheet name {} in document name {}", spriteName,
                          sheetName, documentName));
    return nullptr;
}

const SheetInfo* SpriteDocumentLoader::dictionaryForSheetNamed(const std::string& sheetName,
                                                               const std::string& documentName) {
    const SheetInfo* sheet = entryOf(sceneNodeForDocument(documentName).sheets, sheetName);
    if (!sheet) {
        printLine(fmt::format("Could not find info for sheet named {} in document named {}", sheetName, documentName));
    }
    return sheet;
}

const AnimationInfo* SpriteDocumentLoader::dictionaryForAnimationNamed(const std::string& animationName,
                                                                       const std::string& documentName) {
    const AnimationInfo* animation = entryOf(sceneNodeForDocument(documentName).animations, animationName);
    if (!animation) {
        printLine(fmt::format("Could not find info for animation named {} in document named {}", animationName,
                              documentName));
    }
    return animation;
}

std::optional<SheetPicture> SpriteDocumentLoader::pictureOf(const std::string& spriteName, const std::string& sheetName,
                                                            const std::string& documentName,
                                                            const std::string& sheetImage) {
    const SpriteInfoPtr sprite = dictionaryForSpriteNamed(spriteName, sheetName, documentName);
    if (!sprite) return std::nullopt;
    const Bounds& frame = sprite->frame;
    const FilePath file = ldSettings().imageFileWithFolder(sheetImage);
    // A sheet of one frame, hence paint(0) below. The sheet's entry can be dereferenced unchecked
    // because the sprite was just found in it under the same names.
    const ImageSheet sheet(file, {{frame.xMin, frame.yMin, frame.width(), frame.height()}},
                           dictionaryForSheetNamed(sheetName, documentName)->size);
    // Keeps the texture loaded after the local ImageSheet is gone, even when no paint shows it any
    // more.
    sharedInfo().addTexture(file.name, sheet.texture());
    return SheetPicture{sheet.paint(0), frame.size()};
}

}  // namespace tolvo::level_doc
