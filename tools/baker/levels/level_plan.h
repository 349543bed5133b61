#pragma once

#include "tools/baker/levels/piece_shelf.h"
#include "track/level/level_file.h"

// A level as its source describes it, before the earth is filled in. Boxes are in the level file's coordinates: the
// road begins at the origin, and y is down.
namespace tolvo::baker {

/// A piece in its place. For a loose one, that is where it belongs.
struct PlacedPiece {
    Place place;
    const TrackPiece* piece = nullptr;
    Bounds box;
    bool isLoose = false;
    bool flipX = false;
    bool flipY = false;
    /// A loose piece lies in the bar the other way round, for the child to flip.
    bool isBackwards = false;
    /// Scenery that is drawn over the road.
    bool isInFront = false;
    double rotation = 0;
    level_doc::ActionScript scripts;
};

/// A length of the road: one block, or a gap.
struct Stretch {
    Place place;
    /// The road's surface, or the straight line across a gap, from left to right.
    std::vector<Vec2> surface;
    /// Whether a fixed block carries it.
    bool isSolid = false;
    /// Of a block that has earth beneath it: its ground, its lower edge and the least depth of that earth.
    std::string ground;
    double bottom = 0;
    double depth = 0;

    double left() const { return surface.front().x; }
    double right() const { return surface.back().x; }
};

/// Stretches that follow one another from left to right.
struct Road {
    std::vector<Stretch> stretches;

    /// Null beyond the road's ends.
    const Stretch* stretchAt(double x) const;
    /// The y of the road; beyond its ends it is level.
    double surfaceAt(double x) const;
};

struct LevelPlan {
    /// Most levels have one. Others lie above or below it.
    std::vector<Road> roads;
    std::vector<PlacedPiece> pieces;
};

/// Reads a source; docs/levels.md describes it. Fails at the line of the first mistake.
LevelPlan readLevelPlan(PieceShelf& shelf, const std::vector<Line>& lines);
/// Fails at a line that breaks a rule of level design; at `file` for what is missing.
void checkLevelPlan(const LevelPlan& plan, const Place& file);
/// Makes islands of the road: earth below it, a ragged underside, and an outline on each cliff.
void addEarth(PieceShelf& shelf, LevelPlan& plan);
track::LevelFile toLevelFile(PieceShelf& shelf, const LevelPlan& plan);
std::string levelXml(const track::LevelFile& level);

/// From the text of a source to what the game reads. `content` holds the track's pieces.
track::LevelFile makeLevel(Content& content, const std::string& file, std::string_view text);

}  // namespace tolvo::baker
