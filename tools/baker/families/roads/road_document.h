#pragma once

#include "tools/baker/levels/level_plan.h"

namespace tolvo::baker {

/// Scenery's pictures have a little room below them.
inline constexpr double kScenerySink = 12;
/// The track's scenery would dwarf the car under this game's distant camera.
inline constexpr double kSceneryScale = 0.8;

/// A road document while it is being put together. The road begins at the origin, and y is down.
class RoadDocument {
public:
    /// Back to front. The car drives at the back of `Road`.
    enum class Depth { Backdrop, Strewn, Scenery, Road, Front };

    /// The names of its paths begin with `name`, since all loaded documents share them.
    RoadDocument(PieceShelf& shelf, const LevelPlan& plan, std::string name)
        : shelf(shelf), plan(plan), name_(std::move(name)) {}

    PieceShelf& shelf;
    const LevelPlan& plan;
    /// The boxes of what stands on the road, and of its pools. Dressing keeps clear of them.
    std::vector<Bounds> standing;
    std::vector<Bounds> pools;

    /// A course has one storey.
    const Road& lane() const { return plan.roads.front(); }
    double length() const { return lane().stretches.back().right(); }

    /// The sprite stays in reach until the document is written.
    level_doc::SpriteInfo& add(Depth depth, level_doc::SpriteInfo sprite);
    /// A track piece without a body, stretched over `box`.
    level_doc::SpriteInfo& add(Depth depth, const TrackPiece& piece, const Bounds& box);
    /// An unseen sprite on the road's surface.
    level_doc::SpriteInfo& addMark(const Place& place, double x);
    /// Gives the new path's name.
    std::string addPath(std::vector<level_doc::CurveInfo> curves);
    void addJoint(const Place& place, level_doc::JointInfo joint);

    level_doc::LevelInfo level() const;

private:
    std::string name_;
    std::map<Depth, std::vector<std::shared_ptr<level_doc::SpriteInfo>>> sprites_;
    std::vector<level_doc::BezierInfo> paths_;
    std::vector<level_doc::JointInfo> joints_;
};

/// Fills in the earth below the road, and a river below each bridge. `ground` is the look of the river's bed.
void addSubsoil(RoadDocument& road, const std::string& ground);
/// Sets out the scenery of a line `backdrop`, `strew` or `bury` all along the road.
void addDressing(RoadDocument& road, const Line& line);

/// The whole of a source; docs/course_game.md describes it. Fails at the line of the first mistake.
level_doc::LevelInfo makeRoad(Content& content, const std::string& source, const std::string& name);

}  // namespace tolvo::baker
