/*
 * Joins several road documents into one road and sorts their nodes into three depths around the
 * car. Each document is loaded where the one before it ended, its marks and sprites are noted, and
 * its nodes then move into this group. The loaders are kept as long as the road, since they own
 * the joints and tell apart sprites of the same name.
 */
#include "course_game/road_level.h"

#include "foundation/helpers/lists.h"
#include "foundation/log/logger.h"
#include "level_doc/load_level.h"

namespace tolvo::course_game {
namespace {

using level_doc::LDSprite;
using level_doc::LevelDocLoader;

constexpr int kLastOwnRoad = 29;
/// The roads up to this one are paired for the later levels.
constexpr int kLastPairedRoad = 20;
/// Of each document over the one before, in units.
constexpr double kOverlap = 20;

// When several sprites carry the tag, the first one counts.
DisplayObject& markOf(const LevelDocLoader& piece, RoadTag tag, const std::string& document) {
    const std::vector<LDSprite*> marks = piece.spritesWithTag(tag);
    require(!marks.empty(), "{} has no sprite with the tag {}", document, static_cast<int>(tag));
    return *marks.front();
}

}  // namespace

// Level 29 gives levelstart, level29, levelend. Level 30 has no road of its own and might give
// levelstart, level7, level12, levelend. The pair is drawn anew at each call, so a restart can
// bring other roads.
std::vector<std::string> roadPieces(int levelNumber) {
    const std::vector<int> roads =
        levelNumber <= kLastOwnRoad ? std::vector{levelNumber} : randomSomeUnique(1, kLastPairedRoad, 2);
    std::vector<std::string> documents{"levelstart"};
    for (const int road : roads) documents.push_back(fmt::format("level{}", road));
    documents.emplace_back("levelend");
    return documents;
}

Owned<LevelDocLoader> loadBricksLayout(Group& parent, int number) {
    return level_doc::loadInto(parent, "assets/levels/bricks", fmt::format("layout{}", number));
}

RoadLevel::RoadLevel(int levelNumber) {
    name = "road";
    level_doc::setLevelPath("assets/levels/road");
    for (const std::string& document : roadPieces(levelNumber)) addPiece(document);
    const std::string rule(20, '*');
    Log().debug(fmt::format("{0}\nMax x: {1}\n{0}", rule, xMax_));
}

void RoadLevel::addPiece(const std::string& document) {
    auto piece = level_doc::loadLevel(document, {.offset = {xMax_, 0}, .isPhysics = true, .startAllPaths = true});
    if (!piece || !piece->layer()) throwError("there is no road \"{}\"", document);
    const DisplayObject* ground = piece->batchWithUniqueName(kGroundBatch);
    if (!ground) throwError("{} has no ground", document);
    // Measured before takeNodes() moves the nodes out of the layer. A document whose right edge is
    // at 5000 puts the next one at 4980, and the overlap hides the seam.
    xMax_ = piece->layer()->contentBounds().xMax - kOverlap;

    // No loader is stored yet only during the first document, which is why the piece is added to
    // `loaders_` at the very end.
    if (loaders_.empty()) carPosMark_ = markOf(*piece, kCarTag, document);
    if (document == "levelend") endPosMark_ = markOf(*piece, kGoalTag, document);
    for (LDSprite* balloon : piece->spritesWithTag(kBalloonTag)) balloons_.emplace_back(balloon);
    for (const Handle<LDSprite>& sprite : piece->allLevelSprites()) allSprites_.emplace_back(sprite);
    takeNodes(*piece->layer(), *ground);
    loaders_.push_back(std::move(piece));
}

void RoadLevel::takeNodes(Group& mainLayer, const DisplayObject& ground) {
    // Nodes go behind until the ground batch is met, and in front after it. With the nodes hill,
    // road, fence, the hill lands in `behind`, the road in `grounds` and the fence in `front`.
    Group* layer = &behind;
    for (DisplayObject* node : mainLayer.children()) {
        (node == &ground ? grounds : *layer).insert(*node);
        if (node == &ground) layer = &front;
    }
}

LDSprite* RoadLevel::spriteWithUniqueName(std::string_view uniqueName, const LevelDocLoader& loaderID) const {
    for (const Handle<DisplayObject>& object : allSprites_) {
        // The cast holds because addPiece() puts nothing but LDSprites in this list. A handle is
        // empty when its sprite has been removed, hence the null test.
        auto* sprite = static_cast<LDSprite*>(object.get());
        if (sprite && sprite->ldUniqueName == uniqueName && sprite->loaderID == &loaderID) return sprite;
    }
    return nullptr;
}

void RoadLevel::beforeRemove() {
    // Joints are taken off while every piece still exists, and only then are the loaders
    // destroyed.
    for (const Owned<LevelDocLoader>& piece : loaders_) piece->removeAllJoints();
    loaders_.clear();
}

}  // namespace tolvo::course_game
