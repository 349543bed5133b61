#pragma once

#include <optional>

#include "engine/display/group.h"
#include "foundation/geometry/poly.h"
#include "level_doc/level_doc_loader.h"
#include "level_doc/nodes/sprite.h"

namespace tolvo::track {

/// The sprite of "road.sprites" that has this name, on the origin of `parent`. Throws when there is none.
level_doc::LDSprite& createSprFromLevelDoc(Group& parent, const std::string& name);

/// A piece's sprite at its icon scale, with a touch area that a small finger cannot miss. A road block has its
/// lower-left corner on the group's origin, and any other piece its centre. The group stands in for the sprite: it
/// gets the body and the scripts.
class TouchFriendlyPiece : public Group, public level_doc::LevelObject {
public:
    /// Throws when there is no such sprite.
    explicit TouchFriendlyPiece(const std::string& pieceName);

    level_doc::LDSprite& tiedBlock() const { return *tiedBlock_; }
    /// Whether a point on screen, within the touch area, is meant for it: a road block answers within its outline.
    bool isHitAt(Vec2 point) const { return !polygon_ || polygon_->contains(point); }

private:
    void shapeAsBlock();
    void shapeAsProp();

    Handle<level_doc::LDSprite> tiedBlock_;
    std::optional<Poly> polygon_;
};

/// Loads a level document of the track levels' folder and moves its main layer into `parent`. Null when it is missing.
Owned<level_doc::LevelDocLoader> loadLevelDocument(Group& parent, const std::string& name);

}  // namespace tolvo::track
