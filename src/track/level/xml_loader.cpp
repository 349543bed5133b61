/*
 * Turns a level file into display objects and moves them to their place on the screen. createLevel
 * builds the items through createItem, which records them in members_ and, by kind, in loose_ or
 * as a mark. Only then is the whole level shifted, because the shift depends on the end mark and
 * on the grid. takeLoosePieces and takeTopProps later thin out members_, so they are of use only
 * after createLevel.
 */
#include "track/level/xml_loader.h"

#include <algorithm>

#include "engine/display/mesh.h"
#include "engine/files/xml.h"
#include "foundation/config/screen_metrics.h"
#include "track/level/build_rules.h"
#include "track/level/piece_makers.h"
#include "track/level/piece_names.h"
#include "track/level/piece_physics.h"
#include "track/level/properties.h"

namespace tolvo::track {
namespace {

void placeBlock(DisplayObject& block, const LevelItem& item) {
    level_doc::LDSprite& sprite = spriteOf(block);
    sprite.setAnchor({0, 1});
    block.setPosition(item.position);
    if (!item.isFixed) return;
    // A flip mirrors the block about its lower-left anchor, so it is first moved by its size to
    // cover the same place: 100 wide at x 40, it goes to 140 and then reaches back to 40.
    block.translate({item.flipX ? sprite.width() : 0, item.flipY ? -sprite.height() : 0});
}

// The file gives the lower-left corner, while a prop is placed by its centre: drawn 60 by 40 at
// (100, 300), it goes to (130, 280).
void placeProp(DisplayObject& prop, const LevelItem& item) {
    const Size drawn = spriteOf(prop).contentBounds().size();
    prop.setPosition(item.position + Vec2{drawn.width / 2, -drawn.height / 2});
    if (item.isFixed) prop.translate({0, item.flipY ? -sinkOf(item.name) : sinkOf(item.name)});
}

DisplayObject& makePiece(Group& layer, const LevelItem& item) {
    if (item.isFixed && iconScaleOf(item.name) == 1) return createSprFromLevelDoc(layer, item.name);
    return layer.add<TouchFriendlyPiece>(item.name);
}

}  // namespace

TrackLevelLoader TrackLevelLoader::loadWithFile(const FilePath& path) {
    return TrackLevelLoader(readLevelFile(loadXml(path)));
}

FilePath TrackLevelLoader::pathOf(std::string_view level) {
    require(isPlainName(level), "\"{}\" is no level's name", level);
    return FilePath{std::string(kLevelFolder)} / level;
}

Group& TrackLevelLoader::createLevel(Group& parent) {
    Group& level = parent.add<Group>();
    for (const std::vector<LevelItem>& items : data_.layers) {
        Group& layer = level.add<Group>();
        for (const LevelItem& item : items) {
            if (!isSkipped(item.name)) createItem(layer, item);
        }
    }
    require(startPosMark_ && endPosMark_, "a level needs a fixed start mark and a fixed end mark");
    moveBy(screen().center() - endPosMark_->localToContent());
    // Snapping comes second, as centring would take the pieces off the grid again.
    alignWithGrid();
    return level;
}

// Scaling comes before placing, since placeProp measures the drawn size. Turning comes last, since
// a turned piece would measure differently.
void TrackLevelLoader::createItem(Group& layer, const LevelItem& item) {
    DisplayObject& piece = makePiece(layer, item);
    piece.scale(item.scale.x, item.scale.y);
    isRoadBlock(item.name) ? placeBlock(piece, item) : placeProp(piece, item);
    if (item.isFixed) piece.scale(item.flipX ? -1 : 1, item.flipY ? -1 : 1);
    piece.rotate(item.rotation);
    level_doc::levelObjectOf(piece)->ldUserCustomInfo = scriptsFor(item.name, item.actions);
    // Each of these goes beneath all that its layer holds so far. A name such as "prop-w1" does
    // not match.
    if (item.name.starts_with("props")) piece.toBack();

    members_.emplace_back(piece);
    if (!item.isFixed) {
        loose_.emplace_back(piece, item);
    } else if (item.name == kStartMark) {
        startPosMark_ = piece;
    } else if (item.name == kEndMark) {
        endPosMark_ = piece;
    }
}

void TrackLevelLoader::moveBy(Vec2 offset) {
    for (const auto& member : members_) member->translate(offset);
    origin_ += offset;
}

void TrackLevelLoader::alignWithGrid() {
    const auto first = std::ranges::find_if(members_, [](const auto& member) { return alignsLevel(member->name); });
    if (first != members_.end()) moveBy(snapPosition((*first)->position()) - (*first)->position());
}

std::vector<LevelItem> TrackLevelLoader::takeLoosePieces() {
    std::vector<LevelItem> items;
    for (auto& [piece, item] : std::exchange(loose_, {})) {
        removeObject(piece);
        items.push_back(std::move(item));
    }
    // Removing a piece empties its handle here too, and takeTopProps reads a name through every
    // handle that is left.
    std::erase_if(members_, [](const auto& member) { return !member; });
    return items;
}

TrackLevelLoader::Pieces TrackLevelLoader::takeTopProps() {
    const auto isOnTop = [](const Handle<DisplayObject>& member) { return isTopProp(member->name); };
    Pieces props;
    std::ranges::copy_if(members_, std::back_inserter(props), isOnTop);
    std::erase_if(members_, isOnTop);
    return props;
}

void genVertices(const Bounds& quad, const Bounds& frame, Size sheet, MeshData& mesh) {
    const auto first = static_cast<int>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
        mesh.vertices.push_back(quad.at(corner));
        mesh.uvs.push_back(Bounds{0, 0, sheet.width, sheet.height}.shareOf(frame.at(corner)));
    }
    // With 4 vertices there already, the two triangles are 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace tolvo::track
