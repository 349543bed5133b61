/*
 * Makes the physics joints of a level and a record for each. create finds both sprites by name,
 * and makeWorldJoint converts the file's values and picks the engine call for the kind. The record
 * is attached to the new joint, or to the loader if there is none, and removeSelf tells the two
 * cases apart by asking what the holder is.
 */
#include "level_doc/nodes/joint.h"

#include "engine/core/console.h"
#include "level_doc/level_doc_loader.h"

namespace tolvo::level_doc {
namespace {

/// Files give a wheel's speed and torque in these.
constexpr double kWheelMotorUnit = 10000;
/// And a piston's limits in these.
constexpr double kPistonLimitUnit = 0.5;

Vec2 anchorOn(const LDSprite& sprite, Vec2 offset, const JointInfo& info) {
    // Rotation is left out. A sprite at (100, 50) with scale 2 and offset (10, 0) has its anchor
    // at (120, 50), or at (100, 50) if anchors are ignored.
    return Matrix::placing(sprite.position(), 0, sprite.documentScale()).apply(info.ignoresAnchors ? Vec2{} : offset);
}

std::optional<JointLimits> limitsOf(const JointInfo& info, double unit) {
    if (!info.hasLimits) return std::nullopt;
    return JointLimits{info.lowerLimit * unit, info.upperLimit * unit};
}

Motor motorOf(const JointInfo& info, double strength, double unit = 1) {
    // The speed changes its sign, the strength does not: a wheel's speed of 3 becomes -30000.
    return {.isEnabled = info.hasMotor, .speed = -info.motorSpeed * unit, .maxForce = strength * unit};
}

Joint* makeWorldJoint(const JointInfo& info, const LDSprite& spriteA, const LDSprite& spriteB) {
    if (&spriteA == &spriteB) {
        printLine(fmt::format("ERROR: Object A equals object B in joint {}.", info.uniqueName));
        return nullptr;
    }
    // A sprite without a body gives null with no message, unlike the other failures here.
    if (!bodyOf(spriteA) || !bodyOf(spriteB)) return nullptr;
    Body& a = *bodyOf(spriteA);
    Body& b = *bodyOf(spriteB);
    const Vec2 anchorA = anchorOn(spriteA, info.anchorA, info);
    const Vec2 anchorB = anchorOn(spriteB, info.anchorB, info);
    const Spring spring{info.frequency, info.damping};
    switch (info.kind) {
        case JointKind::Distance: return &addDistanceJoint(a, b, {anchorA, anchorB, spring});
        case JointKind::Pivot: return &addPivotJoint(a, b, {anchorA, motorOf(info, info.maxTorque), limitsOf(info, 1)});
        // Pivot limits are taken as they are, while a piston's are halved: 40 becomes 20.
        case JointKind::Piston:
            return &addPistonJoint(
                a, b, {anchorA, info.axis, motorOf(info, info.maxForce), limitsOf(info, kPistonLimitUnit)});
        case JointKind::Pulley:
            // The ground points are offsets from the sprites' positions and, unlike the anchors,
            // are not scaled.
            return &addPulleyJoint(
                a, b,
                {spriteA.position() + info.groundA, spriteB.position() + info.groundB, anchorA, anchorB, info.ratio});
        case JointKind::Wheel: {
            // The axis follows the sprite's proportions: on a sprite of 40 by 20 at scale 1, (1,
            // 1) becomes (40, 20).
            const Vec2 axis = Vec2{spriteA.width() * info.axis.x, spriteA.height() * info.axis.y} * spriteA.xScale();
            return &addWheelJoint(a, b, {anchorA, axis, spring, motorOf(info, info.maxTorque, kWheelMotorUnit)});
        }
        case JointKind::Weld: return &addWeldJoint(a, b, anchorA);
        case JointKind::Friction: return &addFrictionJoint(a, b, {anchorA, info.maxForce, info.maxTorque});
        case JointKind::Gear: printLine("Gear joints are not supported."); return nullptr;
    }
    // The switch has no default, so a kind that matches no case ends up here.
    printLine(fmt::format("Unknown joint type {} in LevelDoc file.", static_cast<int>(info.kind)));
    return nullptr;
}

}  // namespace

LDJoint& LDJoint::create(const JointInfo& info, LevelDocLoader& loader) {
    LDSprite* a = loader.spriteWithUniqueName(info.objectA);
    LDSprite* b = loader.spriteWithUniqueName(info.objectB);
    Joint* joint = a && b ? makeWorldJoint(info, *a, *b) : nullptr;
    // The level can still find such a record, but neither sprite lists it.
    if (!joint) return loader.attach<LDJoint>(info, loader);
    auto& record = joint->attach<LDJoint>(info, *joint);
    a->joints_.emplace_back(record);
    b->joints_.emplace_back(record);
    return record;
}

void LDJoint::removeSelf() {
    if (Joint* joint = worldJoint()) {
        // The record is attached to this joint and ends with it, so no member may be used after
        // this call.
        joint->removeSelf();
    } else if (holder_) {
        holder_->detach(*this);
    }
}

}  // namespace tolvo::level_doc
