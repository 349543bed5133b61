/*
 * Builds the sprites of track pieces and wraps them in groups that are easy to touch. The
 * constructor of `TouchFriendlyPiece` creates the sprite first and then shapes it by kind, because
 * the touch area is sized from the bounds of the anchored sprite. For a block, the outline then
 * narrows that area through `isHitAt`.
 */
#include "track/level/piece_makers.h"

#include <algorithm>

#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "level_doc/load_level.h"
#include "track/level/level_file.h"
#include "track/level/piece_names.h"

namespace tolvo::track {
namespace {

constexpr double kLeastBlockTouchHeight = 400;
constexpr double kLeastPropTouchSide = 200;
constexpr double kOutlineCoarseness = 8;

/// Blocks of one number share their outline, whatever their look.
std::string touchImageOf(std::string_view blockName) {
    constexpr std::string_view kDigits = "0123456789";
    // `kuai-12b` is cut to `12b` here and to `12` below. For a name without digits, the limit to
    // its size leaves an empty text.
    blockName.remove_prefix(std::min(blockName.find_first_of(kDigits), blockName.size()));
    return image(
        fmt::format("/scene/build/touch/kuai_bai-{}.png", blockName.substr(0, blockName.find_first_not_of(kDigits))));
}

}  // namespace

level_doc::LDSprite& createSprFromLevelDoc(Group& parent, const std::string& name) {
    level_doc::setLevelPath(std::string(kLevelFolder));
    auto* sprite = level_doc::createSpriteFromDocument(parent, name, isProp(name) ? "props" : "road", "road.sprites");
    if (!sprite) throwError("there is no track piece \"{}\"", name);
    sprite->setPosition({});
    sprite->name = name;
    return *sprite;
}

TouchFriendlyPiece::TouchFriendlyPiece(const std::string& pieceName)
    : tiedBlock_(createSprFromLevelDoc(*this, pieceName)) {
    name = pieceName;
    ldUniqueName = tiedBlock_->ldUniqueName;
    isRoadBlock(name) ? shapeAsBlock() : shapeAsProp();
}

void TouchFriendlyPiece::shapeAsBlock() {
    tiedBlock_->setAnchor({0, 1});
    const Bounds box = tiedBlock_->contentBounds();
    // A block 120 high gets an area 400 high, reaching 140 beyond it above and below.
    display::newTouchArea(*this, box.center(), {box.width(), std::max(box.height(), kLeastBlockTouchHeight)});

    const std::string touchImage = touchImageOf(name);
    // Without a picture `polygon_` stays empty, and the whole touch area counts as a hit.
    if (!Image().getImageInfo(touchImage)) return;
    // An outline is traced around its picture's centre, which is not the block's origin.
    Group& middle = add<Group>();
    middle.setPosition(box.center());
    polygon_ = Poly::createByImage(touchImage, kOutlineCoarseness, middle, 1 / screen().IPAD_SCALE);
}

void TouchFriendlyPiece::shapeAsProp() {
    tiedBlock_->setAnchor({0.5, 1});
    tiedBlock_->scale(iconScaleOf(name));
    const Size drawn = tiedBlock_->contentBounds().size();
    // The anchor is the middle of the lower edge, so going down by half the scaled height centres
    // the sprite on the origin: 90 high, it spans -45 to 45. The height has to be read after the
    // scaling.
    tiedBlock_->setY(drawn.height / 2);
    display::newTouchArea(*this, {},
                          {std::max(drawn.width, kLeastPropTouchSide), std::max(drawn.height, kLeastPropTouchSide)});
}

Owned<level_doc::LevelDocLoader> loadLevelDocument(Group& parent, const std::string& name) {
    return level_doc::loadInto(parent, std::string(kLevelFolder), name);
}

}  // namespace tolvo::track
