#pragma once

#include "engine/physics/collision_event.h"
#include "level_doc/nodes/joint.h"
#include "level_doc/nodes/layer.h"

namespace tolvo::level_doc {

/// A contact between two sprites, A being the one with the tag named first.
struct TaggedCollision {
    CollisionPhase phase = CollisionPhase::Began;
    LDSprite& spriteA;
    LDSprite& spriteB;
    /// Null for a body that the sprite did not make.
    const LDFixture* fixtureA = nullptr;
    const LDFixture* fixtureB = nullptr;
};

/// One loaded level: its main layer, which starts out on the stage, and its joints. Letting it go removes the
/// layer with whatever is still in it. load_level.h has the usual ways to make one.
class LevelDocLoader : public Owner {
public:
    /// Reads a file of the level folder. Null, with a line on the console, when it is missing or refused.
    static Owned<LevelDocLoader> initWithContentOfFile(const std::string& fileName, BaseDir base = BaseDir::Resources);
    LevelDocLoader(LevelInfo info, std::string fileName) : info_(std::move(info)), fileName_(std::move(fileName)) {}

    /// Makes the nodes, and nothing else.
    void instantiateObjects();
    /// Makes all that the file describes, gravity and boundaries included, telling `loadingProgress` as it goes.
    void originalInstantiateObjects();
    /// From 0 to 1.
    Event<double> loadingProgress;

    /// Prepares the movement of each sprite that names a path, and starts those that start by themselves.
    void startAllPaths();
    /// Moves each of `allLevelSprites` by `offset` and gives it its body, then makes the joints. Beziers stay.
    void addPhysics(Vec2 offset = {});
    void createAllJoints();
    void removeJoint(const std::string& uniqueName);
    void removeAllJoints();

    void createGravity() const;
    void createBackgroundColor();
    void removeBackgroundColor() { removeObject(background_); }
    bool hasPhysicBoundaries() const { return info_.boundary && info_.boundary->box.size() != Size{}; }
    Bounds getPhysicBoundariesRect() const { return info_.boundary ? info_.boundary->box : Bounds{}; }
    void createPhysicBoundaries();
    Bounds getGameWorldRect() const { return info_.gameWorld; }

    /// Pauses the paths and animations that are running, and later resumes just those.
    void setPaused(bool isPaused);

    /// Hears each beginning and end of a contact between sprites with these two tags, for as long as `owner` and
    /// the level last.
    Connection onCollisionBetweenTags(const Lifetime& owner, int tagA, int tagB,
                                      const std::function<void(const TaggedCollision&)>& listener);

    /// Each of these puts the new sprite on top of the main layer, or of the stage without one; null when it fails.
    LDSprite* createSpriteFromDocument(const std::string& spriteName, const std::string& sheetName,
                                       const std::string& documentName);
    /// Another sprite like the level's sprite of that name.
    LDSprite* createSpriteWithUniqueName(std::string_view uniqueName);

    /// The layer named "MAIN_LAYER", or null.
    LDLayer* layer() const { return layerWithUniqueName(kMainLayerName); }
    /// The sprites that the level was made with, wherever they have been moved since.
    const std::vector<Handle<LDSprite>>& allLevelSprites() const { return levelSprites_; }

    /// These ask the main layer, as it is now. Without one they say so on the console and give nothing.
    LDLayer* layerWithUniqueName(std::string_view uniqueName) const;
    LDBatch* batchWithUniqueName(std::string_view uniqueName) const;
    LDSprite* spriteWithUniqueName(std::string_view uniqueName) const;
    LDBezier* bezierWithUniqueName(std::string_view uniqueName) const;
    /// The main layer comes last.
    std::vector<LDLayer*> allLayers() const;
    std::vector<LDBatch*> allBatches() const;
    std::vector<LDSprite*> allSprites() const;
    std::vector<LDBezier*> allBeziers() const;
    std::vector<LDSprite*> spritesWithTag(int tag) const;
    std::vector<LDBezier*> beziersWithTag(int tag) const;

    /// Of two joints with one name, the level knows the later.
    LDJoint* jointWithUniqueName(const std::string& uniqueName) const;
    std::vector<LDJoint*> allJoints() const;
    std::vector<LDJoint*> jointsWithTag(int tag) const;

private:
    void onEnd() override;
    template <typename Result, typename Node, typename... Args>
    Result askMainLayer(Result (Node::*lookup)(Args...) const, Args... args) const;
    Group& newSpritesParent() const;

    LevelInfo info_;
    std::string fileName_;
    Handle<LDLayer> mainLayer_;
    /// All that the level has put on the stage.
    std::vector<Handle<DisplayObject>> roots_;
    Handle<DisplayObject> background_;
    std::vector<Handle<LDSprite>> levelSprites_;
    std::map<std::string, Handle<LDJoint>> loadedJoints_;
    std::vector<Handle<LDPathNode>> pausedPaths_;
    std::vector<Handle<LDAnimationNode>> pausedAnimations_;
};

}  // namespace tolvo::level_doc
