/*
 * Gathers a road's sprites by depth, its paths and its joints, and at the end makes one layer of
 * them. Sprites are held through shared pointers, so the reference that add returns stays good
 * while the lists grow, and callers go on to set a body, tag or script through it.
 */
#include "tools/baker/families/roads/road_document.h"

#include <algorithm>

#include "course_game/road_format.h"

namespace tolvo::baker {

using namespace level_doc;

SpriteInfo& RoadDocument::add(Depth depth, SpriteInfo sprite) {
    return *sprites_[depth].emplace_back(std::make_shared<SpriteInfo>(std::move(sprite)));
}

SpriteInfo& RoadDocument::add(Depth depth, const TrackPiece& piece, const Bounds& box) {
    const Size size = shelf.sizeOf(piece);
    const TextureInfo texture{.position = box.center(),
                              .scale = {box.width() / size.width, box.height() / size.height}};
    return add(depth, {.spriteName = piece.name, .texture = texture});
}

SpriteInfo& RoadDocument::addMark(const Place& place, double x) {
    const TrackPiece& speck = shelf.thing(place, "rim");
    // The box has the speck's own size, so the scale comes out as 1.
    SpriteInfo& mark = add(Depth::Road, speck, Bounds::around({x, lane().surfaceAt(x)}, shelf.sizeOf(speck)));
    mark.texture.isDrawable = false;
    return mark;
}

std::string RoadDocument::addPath(std::vector<CurveInfo> curves) {
    // Counting starts at 1, so the first path of "level7" is "level7-path1".
    std::string name = fmt::format("{}-path{}", name_, paths_.size() + 1);
    paths_.push_back({.uniqueName = name, .isPath = true, .curves = std::move(curves)});
    return name;
}

void RoadDocument::addJoint(const Place& place, JointInfo joint) {
    // Both ends must already be in the document with their name and body set, so a joint comes
    // after the things it ties.
    for (const std::string& end : {joint.objectA, joint.objectB}) {
        const auto isEnd = [&end](const auto& sprite) { return sprite->uniqueName == end && sprite->physics; };
        const auto holdsEnd = [&isEnd](const auto& layer) { return std::ranges::any_of(layer.second, isEnd); };
        place.require(std::ranges::any_of(sprites_, holdsEnd), "nothing with a body is named '{}'", end);
    }
    joints_.push_back(std::move(joint));
}

LevelInfo RoadDocument::level() const {
    LayerInfo main;
    main.uniqueName = kMainLayerName;
    main.children.assign(paths_.begin(), paths_.end());
    // The map runs in the order of Depth, which puts the batches back to front. A depth that got
    // no sprite has no batch.
    for (const auto& [depth, sprites] : sprites_) {
        BatchInfo batch;
        if (depth == Depth::Road) batch.uniqueName = course_game::kGroundBatch;
        batch.children.assign(sprites.begin(), sprites.end());
        main.children.emplace_back(std::move(batch));
    }
    return {.layers = {std::move(main)}, .joints = joints_};
}

}  // namespace tolvo::baker
