/*
 * Builds a panel with a light inside a masked frame, a ribbon, a button and, if a piece is still
 * locked, that piece as the gift. The unlocking happens in the constructor and does not wait for
 * the button. The light starts to turn only in onShown.
 */
#include "track/popups/game_box.h"

#include <algorithm>

#include "car/catalogue/config.h"
#include "car/catalogue/lock_table.h"
#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/image.h"

namespace tolvo::track {
namespace {

/// What the frame keeps clear around the piece.
constexpr Size kMargin{150, 200};
/// Up from the frame's bottom to the ribbon, and on to the button, in ribbon heights.
constexpr double kRibbonLift = 0.65;
constexpr double kButtonLift = 0.2;
constexpr double kDegreesPerFrame = 2;

}  // namespace

GameBox::GameBox(TransitionManager& transMgr, const Callback& onClosed) : LevelPopup(transMgr) {
    name = "giftPopup";
    Group& masked = display::newGroup(selectGroup());
    const Size frame = Image().newImageRect(masked, image("/scene/common/ui3-kuang.png")).size();
    light_ = Image().newImageRect(masked, image("/scene/common/ui3-light-1.png"));
    masked.setMask(listedMask(image("/scene/common/ui3-kuang-mask.png")));

    DisplayObject& ribbon = addPicture("/scene/common/ui3-dai.png");
    ribbon.setY(frame.height / 2 - ribbon.height() * kRibbonLift);
    if (const std::optional<std::string> gift = car::lockData().findLocked()) {
        car::lockData().unlock(*gift);
        showGift(*gift, {frame.width - kMargin.width, frame.height - kMargin.height}, -ribbon.height() / 2);
        // The gift was added after the ribbon, whose height it needs, and would otherwise cover
        // it.
        ribbon.toFront();
    }
    addButton({.name = "confirm",
               .image = "/scene/common/ui3-sure-1.png",
               .position = {ribbon.x(), ribbon.y() - ribbon.height() * kButtonLift},
               .exit = Exit::Shrink,
               .onChosen = onClosed});
}

// A name without a picture leaves the panel without a gift, though the piece is unlocked by then.
void GameBox::showGift(const std::string& pieceName, Size room, double y) {
    // The name comes from a file.
    if (!car::config::hasPicture(pieceName)) return;
    DisplayObject& piece = Image().newImageRect(selectGroup(), car::config::getBlockPath(pieceName));
    piece.name = "gift";
    // The 1.0 keeps small pictures from being enlarged. In a room of 300 by 200, one of 600 by 250
    // gets min(1, 0.5, 0.8) = 0.5.
    piece.setScale(std::min({1.0, room.width / piece.width(), room.height / piece.height()}));
    piece.setY(y);
}

void GameBox::onShown() {
    // Drops the listener of an earlier showing, so that the light does not turn twice in a frame.
    turning_.disconnect();
    turning_ = gameClock().enterFrame.listen(*light_, [this] { light_->rotate(kDegreesPerFrame); });
}

}  // namespace tolvo::track
