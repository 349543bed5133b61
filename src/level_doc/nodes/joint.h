#pragma once

#include "engine/physics/joints.h"
#include "level_doc/format/node_info.h"

namespace tolvo::level_doc {

class LDSprite;
class LevelDocLoader;

/// A level's record of one of its joints. It ends with the world's joint, and so with either body. When no joint
/// could be made it ends with the level. Keep it as a Handle.
class LDJoint : public Owner {
public:
    /// Joins two sprites of the level, which must have their bodies by now.
    static LDJoint& create(const JointInfo& info, LevelDocLoader& loader);
    /// For `create`.
    LDJoint(JointInfo info, Owner& holder) : info_(std::move(info)), holder_(holder) {}

    const std::string& ldUniqueName() const { return info_.uniqueName; }
    int ldTag() const { return info_.tag; }
    JointKind ldJointType() const { return info_.kind; }
    /// Null when it could not be made.
    Joint* worldJoint() const { return dynamic_cast<Joint*>(holder_.get()); }

    /// Takes the joint out of the world. Harmless the second time.
    void removeSelf();

private:
    JointInfo info_;
    Handle<Owner> holder_;
};

}  // namespace tolvo::level_doc
