#pragma once

#include <string>
#include <vector>

#include "course_game/road_format.h"
#include "level_doc/level_doc_loader.h"

namespace tolvo::course_game {

/// The names of a level's road documents, in the order they are driven. A level past the last road of its own
/// is made of two roads picked by chance.
std::vector<std::string> roadPieces(int levelNumber);

/// Loads a layout of bricks, without bodies, into `parent`. Null when there is none of that number.
Owned<level_doc::LevelDocLoader> loadBricksLayout(Group& parent, int number);

/// The road of one level: its documents laid end to end, with their bodies, joints and paths. The physics world
/// must have been started.
class RoadLevel : public Group {
public:
    /// Throws for a document that is missing, or lacks its ground or its mark.
    explicit RoadLevel(int levelNumber);

    /// Back to front. Whatever drives or stands on the road belongs in `grounds`.
    Group& behind = add<Group>();
    Group& grounds = add<Group>();
    Group& front = add<Group>();

    const std::vector<Handle<DisplayObject>>& allSprites() const { return allSprites_; }
    const std::vector<Handle<DisplayObject>>& canExplodeBalloons() const { return balloons_; }
    /// Both lie on the road's surface.
    DisplayObject& carPosMark() const { return *carPosMark_; }
    DisplayObject& endPosMark() const { return *endPosMark_; }
    /// Where a further document would begin.
    double xMax() const { return xMax_; }

    /// Names count only within the document that a sprite came from. Null when there is no such sprite.
    level_doc::LDSprite* spriteWithUniqueName(std::string_view uniqueName,
                                              const level_doc::LevelDocLoader& loaderID) const;

private:
    void beforeRemove() override;
    void addPiece(const std::string& document);
    void takeNodes(Group& mainLayer, const DisplayObject& ground);

    std::vector<Owned<level_doc::LevelDocLoader>> loaders_;
    std::vector<Handle<DisplayObject>> allSprites_;
    std::vector<Handle<DisplayObject>> balloons_;
    Handle<DisplayObject> carPosMark_;
    Handle<DisplayObject> endPosMark_;
    double xMax_ = 0;
};

}  // namespace tolvo::course_game
