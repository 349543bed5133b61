#pragma once

#include "engine/core/service.h"
#include "engine/texture/image_sheet.h"
#include "level_doc/format/node_info.h"

namespace tolvo::level_doc {

/// What a sprite shows, and how large.
struct SheetPicture {
    Paint paint;
    Size size;
};

/// The sprite documents. Each is read once, from the images folder of the time, and kept under its file name.
/// A lookup that fails says why on the console and gives nothing.
class SpriteDocumentLoader : public Service<SpriteDocumentLoader> {
public:
    /// Empty for a missing file.
    const SpriteDocumentInfo& sceneNodeForDocument(const std::string& documentName);

    SpriteInfoPtr dictionaryForSpriteNamed(const std::string& spriteName, const std::string& sheetName,
                                           const std::string& documentName);
    const SheetInfo* dictionaryForSheetNamed(const std::string& sheetName, const std::string& documentName);
    const AnimationInfo* dictionaryForAnimationNamed(const std::string& animationName, const std::string& documentName);

    /// The sprite's frame, cut from `sheetImage` of the images folder. Throws when that image is missing.
    std::optional<SheetPicture> pictureOf(const std::string& spriteName, const std::string& sheetName,
                                          const std::string& documentName, const std::string& sheetImage);

    void clearInfo() { scenes_.clear(); }

private:
    std::map<std::string, SpriteDocumentInfo> scenes_;
};

inline SpriteDocumentLoader& spriteDocuments() {
    return SpriteDocumentLoader::get();
}

}  // namespace tolvo::level_doc
