#pragma once

#include "engine/display/shape.h"
#include "level_doc/motion/animation_node.h"
#include "level_doc/motion/path_node.h"
#include "level_doc/nodes/fixture.h"
#include "level_doc/nodes/level_object.h"

namespace tolvo::level_doc {

class LDJoint;

/// A picture of a level. Road blocks ("kuai…") and props ("prop…") are files of their own, so that a track loads
/// only those that it uses; every other sprite is a frame of a sheet. It has no body until it is asked for one.
class LDSprite : public Rect, public LevelObject {
public:
    /// Null, with a line on the console, when its sheet has no such frame. Throws for a missing picture.
    static LDSprite* create(Group& parent, SpriteInfoPtr info);
    /// For `create`.
    LDSprite(SpriteInfoPtr info, Paint paint, Size size);

    const SpriteInfo& spriteInfo() const { return *info_; }
    const std::string& sdSpriteName() const { return info_->spriteName; }
    const std::string& sdSheetName() const { return info_->sheetName; }
    const std::string& sdSceneName() const { return info_->documentName; }
    /// The scale that the document gave it, negative where it is flipped.
    Vec2 documentScale() const;

    /// Gives `target` this sprite's body, in place of any that it has, at the target's scale. The target is the
    /// sprite, or a group that holds it: a road block on the group's origin, anything else centred there.
    /// Null for a sprite without physics.
    Body* createPhysicObjectForSprite(DisplayObject& target);
    Body* createPhysicObjectForSprite() { return createPhysicObjectForSprite(*this); }
    /// The parts of the body last made, for as long as it lasts.
    std::span<const LDFixture> ldFixtures() const;
    /// The part that a collision event's shape belongs to, or null.
    const LDFixture* fixtureWithShape(int shape) const;

    /// These set the scale, and make the sprite's own body again to match.
    void transformScaleX(double scale) { transformScale({scale, yScale()}); }
    void transformScaleY(double scale) { transformScale({xScale(), scale}); }
    void transformScale(double scale) { transformScale({scale, scale}); }

    std::vector<Handle<LDJoint>> jointsList() const;
    LDJoint* jointWithUniqueName(std::string_view jointName) const;
    void removeAllAttachedJoints();

    /// Sets up a paused movement along a bezier of any loaded level, in place of the present one. Null, with a
    /// line on the console, when there is no such bezier.
    LDPathNode* prepareMovementOnPathWithUniqueName(const std::string& pathName);
    /// Null without a movement.
    LDPathNode* ldPathNode() const { return attached<LDPathNode>(); }
    void stopPathMovement();
    Event<> pathMovementHasChangedPoint;
    Event<> pathMovementHasEnded;

    /// Makes one of the sprite's animations the active one, paused on its first frame. An unknown name leaves none.
    LDAnimationNode* prepareAnimationNamed(std::string_view animationName);
    /// Null without an active animation.
    LDAnimationNode* ldActiveAnimNode() const { return activeAnimation_.get(); }
    Event<const FrameNotifications&> animationHasChangedFrame;
    /// After each pass.
    Event<> animationHasEnded;

private:
    friend class LDJoint;

    void applyTextureProperties();
    void loadAnimations();
    const PhysicsInfo* physicalInfo() const;
    void transformScale(Vec2 scale);

    SpriteInfoPtr info_;
    Handle<Body> body_;
    std::vector<LDFixture> fixtures_;
    std::vector<Handle<LDJoint>> joints_;
    std::vector<Handle<LDAnimationNode>> animations_;
    Handle<LDAnimationNode> activeAnimation_;
};

}  // namespace tolvo::level_doc
