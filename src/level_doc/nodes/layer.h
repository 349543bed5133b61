#pragma once

#include "level_doc/nodes/bezier.h"
#include "level_doc/nodes/sprite.h"

namespace tolvo::level_doc {

/// What layers and batches share. The lookups go through the children that it has now, back to front; their
/// results are not to be kept, except as Handles.
class LDContainer : public Group, public LevelObject {
public:
    /// These two also search the batches and layers inside.
    std::vector<LDSprite*> allSprites() const;
    LDSprite* spriteWithUniqueName(std::string_view uniqueName) const;
    /// This searches the batches inside, but not the layers.
    std::vector<LDSprite*> spritesWithTag(int tag) const;

protected:
    explicit LDContainer(const ContainerInfo& info);

    /// Makes the sprite, or queues it while loading is dynamic.
    void addSprite(const SpriteInfoPtr& info);
};

/// A group of sprites.
class LDBatch : public LDContainer {
public:
    explicit LDBatch(const BatchInfo& info);

    std::string ldImagePath;
};

/// A group of nodes of any kind, in the order of the file.
class LDLayer : public LDContainer {
public:
    explicit LDLayer(const LayerInfo& info);

    /// The level that this is a main layer of.
    Handle<LevelDocLoader> ldParentLoader;
    bool isMainLayer() const { return static_cast<bool>(ldParentLoader); }

    /// These three also search the layers inside.
    LDLayer* layerWithUniqueName(std::string_view uniqueName) const;
    LDBatch* batchWithUniqueName(std::string_view uniqueName) const;
    LDBezier* bezierWithUniqueName(std::string_view uniqueName) const;

    /// These give its own children only.
    std::vector<LDLayer*> allLayers() const;
    std::vector<LDBatch*> allBatches() const;
    std::vector<LDBezier*> allBeziers() const;
    std::vector<LDBezier*> beziersWithTag(int tag) const;
};

}  // namespace tolvo::level_doc
