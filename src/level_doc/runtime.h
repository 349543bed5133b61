#pragma once

#include "engine/display/group.h"
#include "foundation/config/app.h"
#include "level_doc/sprite_documents.h"

namespace tolvo::level_doc {

class LDLayer;
class LDSprite;

/// What every load shares.
class LDSettings : public Service<LDSettings> {
public:
    BaseDir resourceDir = BaseDir::Resources;
    /// Layers and batches queue their sprites with MyLDSharedInfo instead of making them.
    bool isDynamicLoad = false;

    /// The file of that name in `folder`, or else in the base folder itself.
    std::optional<std::string> read(const std::string& folder, const std::string& fileName) const;
    FilePath imageFileWithFolder(const std::string& fileName) const;
    Size sizeForImageFile(const std::string& fileName) const;

    /// Those that have not been removed, in the order of loading.
    std::vector<LDLayer*> allLDMainLayers() const;
    void addMainLayer(LDLayer& layer);

    int newSpriteNumber() { return newSpriteCreated_++; }

private:
    std::vector<Handle<LDLayer>> mainLayers_;
    int newSpriteCreated_ = 0;
};

/// Keeps sheets and other pictures loaded between their uses, until a game screen ends.
class MyLDSharedInfo : public Service<MyLDSharedInfo> {
public:
    struct QueuedSprite {
        SpriteInfoPtr info;
        Handle<Group> parent;
    };

    void addTexture(const std::string& fileName, TexturePtr texture) { textures_[fileName] = std::move(texture); }
    /// Null when it is not kept.
    TexturePtr getTexture(const std::string& fileName) const;
    /// Whatever still shows one of them keeps it.
    void clearTextures() { textures_.clear(); }

    void addDynamicLoadedSprite(QueuedSprite sprite) { queuedSprites_.push_back(std::move(sprite)); }
    const std::vector<QueuedSprite>& getAllSprites() const { return queuedSprites_; }

private:
    std::map<std::string, TexturePtr> textures_;
    std::vector<QueuedSprite> queuedSprites_;
};

/// The news of every sprite. Each comes just before the sprite's own event.
class LDNotifications : public Service<LDNotifications> {
public:
    Event<LDSprite&> pathMovementHasChangedPoint;
    Event<LDSprite&> pathMovementHasEnded;
    Event<LDSprite&, const FrameNotifications&> animationFrame;
    Event<LDSprite&> animationHasEnded;
};

/// The services of this folder. The game makes one, after the engine and the foundation.
struct Runtime {
    LDSettings settings;
    SpriteDocumentLoader documents;
    MyLDSharedInfo shared;
    LDNotifications notifications;
};

/// Where files are looked up, as `setLevelPath` last left it.
inline LevelDocSettings& levelFolders() {
    return APP().levelDocSettings;
}

inline LDSettings& ldSettings() {
    return LDSettings::get();
}

inline MyLDSharedInfo& sharedInfo() {
    return MyLDSharedInfo::get();
}

inline LDNotifications& ldNotifications() {
    return LDNotifications::get();
}

}  // namespace tolvo::level_doc
