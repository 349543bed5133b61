/*
 * Builds a level's sprite from its record and runs what hangs on it: body, joints, path movement
 * and animations. `create` chooses the picture first, because the constructor needs its paint and
 * size, and attaches animations only once the sprite exists. The record is kept and read again
 * later, for the physics of a new body and the settings of a new path. Bodies and joints are held
 * by Handles, which turn null when their object goes, so lookups test them first.
 */
#include "level_doc/nodes/sprite.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/physics/physics.h"
#include "foundation/graphics/image.h"
#include "level_doc/nodes/joint.h"
#include "level_doc/nodes/layer.h"
#include "level_doc/runtime.h"

namespace tolvo::level_doc {
namespace {

bool isRoadBlock(const SpriteInfo& info) {
    return info.spriteName.starts_with("kuai");
}

/// Null unless the sprite's main animation exists and has frames.
const AnimationInfo* mainAnimationOf(const SpriteInfo& info) {
    if (info.animations.empty()) return nullptr;
    return spriteDocuments().dictionaryForAnimationNamed(info.animations[0].name, info.animations[0].documentName);
}

std::optional<SheetPicture> stillPictureOf(const SpriteInfo& info) {
    if (!isRoadBlock(info) && !info.spriteName.starts_with("prop")) {
        return spriteDocuments().pictureOf(info.spriteName, info.sheetName, info.documentName, info.sheetImage);
    }
    const std::string path =
        fmt::format("assets/images/scene/build/{}/{}.png", isRoadBlock(info) ? "kuai" : "props", info.spriteName);
    const Size size = Image().listedSize(path);
    return SheetPicture{{loadTexture({path})}, size};
}

/// The first frame that exists stands in until the animation shows its own.
std::optional<SheetPicture> firstPictureOf(const AnimationInfo& animation, const std::string& documentName) {
    for (const LDAnimationFrameInfo& frame : animation.frames) {
        // Frames come from the sprite's own document, though the animation itself may be in
        // another. A frame that is not found is passed over.
        auto picture =
            spriteDocuments().pictureOf(frame.frameName, animation.sheetName, documentName, animation.sheetImage);
        if (picture) return picture;
    }
    return std::nullopt;
}

void applyMotion(const PhysicsInfo& info, Body& body) {
    body.setFixedRotation(info.isFixedRotation);
    body.setBullet(info.isBullet);
    body.setSleepingAllowed(info.canSleep);
    body.setLinearDamping(info.linearDamping);
    body.setAngularDamping(info.angularDamping);
    body.setAngularVelocity(info.angularVelocity);
    body.setGravityScale(info.gravityScale);
    body.setLinearVelocity(info.linearVelocity);
}

}  // namespace

LDSprite* LDSprite::create(Group& parent, SpriteInfoPtr info) {
    const AnimationInfo* animation = mainAnimationOf(*info);
    // An animation without frames, or with none that can be found, gives no picture here, and the
    // sprite falls back to its still one with no animation nodes at all.
    auto picture = animation ? firstPictureOf(*animation, info->documentName) : std::nullopt;
    const bool isAnimated = picture.has_value();
    if (!isAnimated) picture = stillPictureOf(*info);
    if (!picture) return nullptr;
    auto& sprite = parent.add<LDSprite>(std::move(info), picture->paint, picture->size);
    if (isAnimated) sprite.loadAnimations();
    return &sprite;
}

LDSprite::LDSprite(SpriteInfoPtr info, Paint paint, Size size) : Rect(size), info_(std::move(info)) {
    fill = std::move(paint);
    // The counter moves on only for a sprite without a name, so the first such one is
    // UntitledSprite_0 however many named ones came before.
    ldUniqueName =
        info_->uniqueName ? *info_->uniqueName : fmt::format("UntitledSprite_{}", ldSettings().newSpriteNumber());
    applyTextureProperties();
    setCustomClass(info_->customClass);
}

void LDSprite::applyTextureProperties() {
    const TextureInfo& texture = info_->texture;
    setScale(documentScale());
    setRotation(texture.angle);
    setAlpha(texture.opacity);
    setPosition(texture.position);
    isVisible = texture.isDrawable;
    fillColor = texture.color;
    ldZOrder = texture.zOrder;
    ldTag = texture.tag;
}

Vec2 LDSprite::documentScale() const {
    const TextureInfo& texture = info_->texture;
    return {texture.flipX ? -texture.scale.x : texture.scale.x, texture.flipY ? -texture.scale.y : texture.scale.y};
}

// Physics handled by the document comes from the sprite's entry there; if that lookup fails, the
// level's own values serve. An entry that is found but has no physics gives null.
const PhysicsInfo* LDSprite::physicalInfo() const {
    const SpriteInfo* source = info_.get();
    if (source->physics && source->physics->isHandledByDocument) {
        const auto own = spriteDocuments().dictionaryForSpriteNamed(sdSpriteName(), sdSheetName(), sdSceneName());
        // `own` ends with this block, but the document loader still keeps the record that the
        // plain pointer refers to.
        if (own) source = own.get();
    }
    return source->physics ? &*source->physics : nullptr;
}

Body* LDSprite::createPhysicObjectForSprite(DisplayObject& target) {
    // The old body goes before the check, so a sprite without physics leaves the target with none.
    removeBody(target);
    const PhysicsInfo* info = physicalInfo();
    if (!info || info->kind == BodyKind::None) return nullptr;

    const Vec2 center = localBounds().center();
    const bool isOwnBody = &target == this;
    const ShapePlacement placement{.scale = target.scales(),
                                   .polygonCenter = isOwnBody || isRoadBlock(*info_) ? center : Vec2{},
                                   .boxCenter = isOwnBody ? center : Vec2{}};
    BodyOptions options{.type = bodyTypeOf(info->kind)};
    fixtures_.clear();
    for (const FixtureInfo& fixture : info->fixtures)
        fixtures_.push_back(makeFixture(fixture, placement, options.fixtures));
    body_ = physics().addBody(target, options);
    applyMotion(*info, *body_);
    return body_.get();
}

std::span<const LDFixture> LDSprite::ldFixtures() const {
    // fixtures_ outlives the body, so body_ decides whether the list still counts.
    return body_ ? fixtures_ : std::span<const LDFixture>();
}

const LDFixture* LDSprite::fixtureWithShape(int shape) const {
    for (const LDFixture& fixture : ldFixtures()) {
        // Each part covers an inclusive run of shape numbers: one from 2 to 4 answers for 2, 3 and
        // 4.
        if (shape >= fixture.minBodyFixtureId && shape <= fixture.maxBodyFixtureId) return &fixture;
    }
    return nullptr;
}

void LDSprite::transformScale(Vec2 scale) {
    setScale(scale);
    // Shapes take the scale when they are made, so a new scale needs a new body. One that was put
    // on a group is left alone, since its shapes were made at the group's scale.
    if (body_ && &body_->object() == this) createPhysicObjectForSprite();
}

std::vector<Handle<LDJoint>> LDSprite::jointsList() const {
    std::vector<Handle<LDJoint>> joints = joints_;
    std::erase_if(joints, [](const Handle<LDJoint>& joint) { return !joint; });
    return joints;
}

LDJoint* LDSprite::jointWithUniqueName(std::string_view jointName) const {
    for (const Handle<LDJoint>& joint : joints_) {
        if (joint && joint->ldUniqueName() == jointName) return joint.get();
    }
    return nullptr;
}

void LDSprite::removeAllAttachedJoints() {
    // Goes through the copy from jointsList, so a removal may change joints_ without upsetting the
    // loop.
    for (const Handle<LDJoint>& joint : jointsList()) joint->removeSelf();
}

LDPathNode* LDSprite::prepareMovementOnPathWithUniqueName(const std::string& pathName) {
    if (pathName.empty()) {
        printLine("Invalid argument in prepareMovementOnPathWithUniqueName");
        return nullptr;
    }
    for (const LDLayer* layer : ldSettings().allLDMainLayers()) {
        if (const LDBezier* bezier = layer->bezierWithUniqueName(pathName)) {
            // The present movement is stopped only now, so a name that is not found leaves it as
            // it was. The first main layer to have the bezier wins.
            stopPathMovement();
            PathInfo settings = info_->path;
            settings.name = pathName;
            return &attach<LDPathNode>(*this, bezier->ldPathPoints(), std::move(settings));
        }
    }
    printLine(fmt::format("UniqueName {} for path is not valid. Path movement is ignored on sprite {}", pathName,
                          ldUniqueName));
    return nullptr;
}

void LDSprite::stopPathMovement() {
    if (LDPathNode* path = ldPathNode()) detach(*path);
}

void LDSprite::loadAnimations() {
    for (const AnimationUse& use : info_->animations) {
        const AnimationInfo* animation = spriteDocuments().dictionaryForAnimationNamed(use.name, use.documentName);
        // Missing and empty animations are skipped, so animations_ can be shorter than the
        // record's list; nodes are found by name, not by index.
        if (animation && !animation->frames.empty()) {
            animations_.emplace_back(attach<LDAnimationNode>(*this, *animation, use));
        }
    }
    // front() needs at least one animation; `create` calls this only after taking a picture from
    // the first.
    const AnimationUse& main = info_->animations.front();
    LDAnimationNode* active = prepareAnimationNamed(main.name);
    if (active && main.playback.startsAtLaunch) active->playAnimation();
}

LDAnimationNode* LDSprite::prepareAnimationNamed(std::string_view animationName) {
    // Paused before the search, so an unknown name stops the old animation as well.
    if (activeAnimation_) activeAnimation_->pauseAnimation();
    const auto found = std::ranges::find(animations_, animationName,
                                         [](const auto& node) { return std::string_view(node->animationName()); });
    activeAnimation_ = found == animations_.end() ? nullptr : found->get();
    if (activeAnimation_) activeAnimation_->setCurrentFrame(0);
    return activeAnimation_.get();
}

}  // namespace tolvo::level_doc
