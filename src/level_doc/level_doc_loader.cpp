/*
 * Turns a level file into live nodes on the stage and answers questions about them. Loading reads
 * and checks the text and keeps its description. Making the nodes sets the main layer and the list
 * of level sprites, on which the steps for physics and paths depend, so it has to come before
 * them. Lookups go through the main layer, while the layers, background and boundaries are also
 * remembered for removal when the level ends.
 */
#include "level_doc/level_doc_loader.h"

#include <array>

#include "engine/core/console.h"
#include "engine/physics/physics.h"
#include "foundation/log/logger.h"
#include "level_doc/format/document_reader.h"
#include "level_doc/load_level.h"
#include "level_doc/runtime.h"

namespace tolvo::level_doc {
namespace {

BezierInfo boundarySide(Vec2 from, Vec2 to, int tag, const MaterialInfo& material) {
    return {.tag = tag,
            .isSimpleLine = true,
            .curves = {{.start = from, .end = to}},
            .kind = BodyKind::Static,
            .material = material};
}

}  // namespace

Owned<LevelDocLoader> LevelDocLoader::initWithContentOfFile(const std::string& fileName, BaseDir base) {
    if (fileName.empty()) printLine("Invalid level file given!");
    // The directory has to be set before the read, which goes through the same settings, and it
    // stays set afterwards.
    ldSettings().resourceDir = base;
    const auto text = ldSettings().read(levelFolders().levelsSubfolder, fileName);
    if (!text) {
        printLine("LEVELDOC ERROR: Level file not found.");
        return nullptr;
    }
    auto info = readLevel(*text);
    if (!info) {
        printLine("This file was not created with LevelDoc or file is damaged.");
        return nullptr;
    }
    return makeOwned<LevelDocLoader>(std::move(*info), fileName);
}

void LevelDocLoader::onEnd() {
    for (const Handle<DisplayObject>& root : roots_) removeObject(root);
}

void LevelDocLoader::instantiateObjects() {
    for (const LayerInfo& layer : info_.layers) {
        // Each layer replaces the one before as main layer, so with several the lookups ask the
        // last.
        mainLayer_ = stage().add<LDLayer>(layer);
        mainLayer_->ldParentLoader = *this;
        roots_.emplace_back(mainLayer_);
        ldSettings().addMainLayer(*mainLayer_);
    }
    // Taken once, now, so sprites added later are not given bodies by addPhysics.
    const std::vector<LDSprite*> sprites = allSprites();
    levelSprites_.assign(sprites.begin(), sprites.end());
}

void LevelDocLoader::originalInstantiateObjects() {
    const std::array<Callback, 6> steps{[this] { createGravity(); },         [this] { instantiateObjects(); },
                                        [this] { createBackgroundColor(); }, [this] { addPhysics(); },
                                        [this] { startAllPaths(); },         [this] { createPhysicBoundaries(); }};
    // One pass more than there are steps: each pass reports before its step, so six steps give
    // seven reports, from 0 through 3 / 6 = 0.5 to 1.
    for (std::size_t done = 0; done <= steps.size(); ++done) {
        loadingProgress.emit(static_cast<double>(done) / steps.size());
        // A listener may end the level during the report; the remaining steps are then skipped.
        if (done < steps.size() && isAlive()) steps[done]();
    }
}

void LevelDocLoader::startAllPaths() {
    if (!mainLayer_) return;
    for (LDSprite* sprite : allSprites()) {
        const PathInfo& path = sprite->spriteInfo().path;
        LDPathNode* movement = path.name.empty() ? nullptr : sprite->prepareMovementOnPathWithUniqueName(path.name);
        if (!movement) continue;
        movement->setMoveUsingDelta(path.isRelative);
        if (path.startsAtLaunch) movement->start();
    }
}

void LevelDocLoader::addPhysics(Vec2 offset) {
    for (const Handle<LDSprite>& sprite : levelSprites_) {
        if (!sprite) continue;
        // Moved first, so that the body is made at the new place. A second call would move the
        // sprites again.
        sprite->translate(offset);
        sprite->createPhysicObjectForSprite();
        sprite->loaderID = *this;
        sprite->levelName = fileName_;
    }
    // Last, so that joints are created when the sprites have their bodies.
    createAllJoints();
}

void LevelDocLoader::createAllJoints() {
    // A repeated name overwrites the handle only; the earlier joint is not removed, but allJoints
    // no longer lists it.
    for (const JointInfo& joint : info_.joints) loadedJoints_[joint.uniqueName] = LDJoint::create(joint, *this);
}

void LevelDocLoader::removeJoint(const std::string& uniqueName) {
    if (LDJoint* joint = jointWithUniqueName(uniqueName)) {
        debugLine("Removed " + uniqueName);
        joint->removeSelf();
    }
}

void LevelDocLoader::removeAllJoints() {
    for (LDJoint* joint : allJoints()) joint->removeSelf();
}

void LevelDocLoader::createGravity() const {
    physics().setGravity(info_.gravity);
}

void LevelDocLoader::createBackgroundColor() {
    // Clearing the old one first keeps repeated calls from stacking backgrounds.
    removeBackgroundColor();
    auto& background = stage().add<Rect>(info_.gameWorld.size());
    background.setPosition(info_.gameWorld.center());
    background.fillColor = info_.backgroundColor;
    background.toBack();
    background_ = roots_.emplace_back(background);
}

void LevelDocLoader::createPhysicBoundaries() {
    if (!hasPhysicBoundaries()) return;
    const WorldBoundaryInfo& boundary = *info_.boundary;
    const Bounds& box = boundary.box;
    const std::array<Vec2, 4> corners{
        {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}};
    // Tags follow the corner order. For a box from 0, 0 to 10, 5 side 0 runs from 0, 0 to 10, 0
    // and takes tagTop, so yMin is the top; side 3 wraps round to corner 0 and takes tagLeft.
    const std::array tags{boundary.tagTop, boundary.tagRight, boundary.tagBottom, boundary.tagLeft};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 next = corners[(side + 1) % corners.size()];
        roots_.emplace_back(stage().add<LDBezier>(boundarySide(corners[side], next, tags[side], boundary.material)));
    }
}

void LevelDocLoader::setPaused(bool isPaused) {
    if (!isPaused) {
        // The exchange empties the list before the loop, so a second resume starts nothing twice.
        for (const auto& path : std::exchange(pausedPaths_, {})) {
            if (path) path->start();
        }
        for (const auto& animation : std::exchange(pausedAnimations_, {})) {
            if (animation) animation->playAnimation();
        }
        return;
    }
    for (const LDSprite* sprite : allSprites()) {
        LDPathNode* path = sprite->ldPathNode();
        // Only a running path is recorded, so one that was already paused stays paused on resume.
        if (path && !path->isPaused()) pausedPaths_.emplace_back(path)->pause();
        LDAnimationNode* animation = sprite->ldActiveAnimNode();
        if (animation && !animation->isAnimationPaused()) pausedAnimations_.emplace_back(animation)->pauseAnimation();
    }
}

Connection LevelDocLoader::onCollisionBetweenTags(const Lifetime& owner, int tagA, int tagB,
                                                  const std::function<void(const TaggedCollision&)>& listener) {
    // The lambda copies owner and listener, so the caller's own need not stay. The subscription is
    // tied to the level, and owner is tested at each event.
    return physics().collision.listen(*this, [=](const CollisionEvent& event) {
        auto* a = dynamic_cast<LDSprite*>(event.target.get());
        auto* b = dynamic_cast<LDSprite*>(event.other.get());
        if (!a || !b || !owner.isAlive()) return;
        const LDFixture* fixtureA = a->fixtureWithShape(event.targetFixture);
        const LDFixture* fixtureB = b->fixtureWithShape(event.otherFixture);
        // With equal tags this branch takes the event, so the listener hears it once. Otherwise
        // the pair is swapped with its fixtures: for tags 1 and 2, an event whose target has tag 2
        // still gives the sprite with tag 1 as A.
        if (a->ldTag == tagA && b->ldTag == tagB) {
            listener({event.phase, *a, *b, fixtureA, fixtureB});
        } else if (b->ldTag == tagA && a->ldTag == tagB) {
            listener({event.phase, *b, *a, fixtureB, fixtureA});
        }
    });
}

Group& LevelDocLoader::newSpritesParent() const {
    return mainLayer_ ? static_cast<Group&>(*mainLayer_) : stage();
}

LDSprite* LevelDocLoader::createSpriteFromDocument(const std::string& spriteName, const std::string& sheetName,
                                                   const std::string& documentName) {
    // The qualified name reaches the free function; the bare one would find this method again.
    return level_doc::createSpriteFromDocument(newSpritesParent(), spriteName, sheetName, documentName);
}

LDSprite* LevelDocLoader::createSpriteWithUniqueName(std::string_view uniqueName) {
    const LDSprite* model = spriteWithUniqueName(uniqueName);
    return model ? LDSprite::create(newSpritesParent(), std::make_shared<SpriteInfo>(model->spriteInfo())) : nullptr;
}

// Node is deduced because a pointer to an inherited method has the type of the class that declares
// it. Without a main layer the empty braces give a null pointer or an empty vector.
template <typename Result, typename Node, typename... Args>
Result LevelDocLoader::askMainLayer(Result (Node::*lookup)(Args...) const, Args... args) const {
    if (mainLayer_) return ((*mainLayer_).*lookup)(args...);
    printLine("LevelDoc Error: Main Layer has not been created yet. Call this method after you have loaded the level");
    return {};
}

LDLayer* LevelDocLoader::layerWithUniqueName(std::string_view uniqueName) const {
    if (mainLayer_ && mainLayer_->ldUniqueName == uniqueName) return mainLayer_.get();
    return askMainLayer(&LDLayer::layerWithUniqueName, uniqueName);
}

LDBatch* LevelDocLoader::batchWithUniqueName(std::string_view uniqueName) const {
    return askMainLayer(&LDLayer::batchWithUniqueName, uniqueName);
}

LDSprite* LevelDocLoader::spriteWithUniqueName(std::string_view uniqueName) const {
    return askMainLayer(&LDLayer::spriteWithUniqueName, uniqueName);
}

LDBezier* LevelDocLoader::bezierWithUniqueName(std::string_view uniqueName) const {
    return askMainLayer(&LDLayer::bezierWithUniqueName, uniqueName);
}

std::vector<LDLayer*> LevelDocLoader::allLayers() const {
    std::vector<LDLayer*> layers = askMainLayer(&LDLayer::allLayers);
    if (mainLayer_) layers.push_back(mainLayer_.get());
    return layers;
}

std::vector<LDBatch*> LevelDocLoader::allBatches() const {
    return askMainLayer(&LDLayer::allBatches);
}

std::vector<LDSprite*> LevelDocLoader::allSprites() const {
    return askMainLayer(&LDLayer::allSprites);
}

std::vector<LDBezier*> LevelDocLoader::allBeziers() const {
    return askMainLayer(&LDLayer::allBeziers);
}

std::vector<LDSprite*> LevelDocLoader::spritesWithTag(int tag) const {
    return askMainLayer(&LDLayer::spritesWithTag, tag);
}

std::vector<LDBezier*> LevelDocLoader::beziersWithTag(int tag) const {
    return askMainLayer(&LDLayer::beziersWithTag, tag);
}

LDJoint* LevelDocLoader::jointWithUniqueName(const std::string& uniqueName) const {
    // Null for an unknown name as well as for a joint that has gone, whose entry stays in the map.
    return loadedJoints_.contains(uniqueName) ? loadedJoints_.at(uniqueName).get() : nullptr;
}

std::vector<LDJoint*> LevelDocLoader::allJoints() const {
    std::vector<LDJoint*> joints;
    for (const auto& entry : loadedJoints_) {
        if (entry.second) joints.push_back(entry.second.get());
    }
    return joints;
}

std::vector<LDJoint*> LevelDocLoader::jointsWithTag(int tag) const {
    std::vector<LDJoint*> joints = allJoints();
    std::erase_if(joints, [tag](const LDJoint* joint) { return joint->ldTag() != tag; });
    return joints;
}

}  // namespace tolvo::level_doc
