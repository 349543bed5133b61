/*
 * Starts as a bare frame and gains its parts as they become known: picture, replay button, badge
 * and mark. The parts build their names from the card's own, so that has to be set before they are
 * added. They are placed by frameSize_, taken at construction, so parts added later do not shift
 * it.
 */
#include "menus/sharing/sharing_card.h"

#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/zoom.h"
#include "foundation/log/logger.h"
#include "menus/common/cards.h"
#include "menus/common/menu_scene.h"
#include "ui/components/quor_button.h"

namespace tolvo::menus {
namespace {

/// Of the canvas.
constexpr Vec2 kCellShare{0.28, 0.27};
constexpr double kBadgeFontShare = 0.0183;
constexpr Size kPictureMargin{120, 140};
/// Each in its own size: the icon and the number from the badge's centre, and that from the frame's lower edge.
constexpr double kBadgeIconShift = 0.6;
constexpr double kBadgeNumberShift = 0.7;
constexpr double kBadgeLift = 0.7;

}  // namespace

SharingCard::SharingCard()
    : ButtonView({.type = ui::ButtonType::QuorButton,
                  .defaultList = {{image("/scene/webview/ui7-kuang-2-1.png")}},
                  .canMoved = true}),
      frameSize_(size()) {
    disable();
}

Size SharingCard::cellSize() {
    return {screen().W * kCellShare.x, screen().H * kCellShare.y};
}

void SharingCard::onChosen(Callback action) {
    onEvent = onTapEnd([this, action = std::move(action)](ui::ButtonView&) {
        if (tiedThumb_) action();
    });
    ui::component::enable<ui::QUORButton>(*this);
}

void SharingCard::disable() {
    ui::component::disable<ui::QUORButton>(*this);
}

Picture* SharingCard::addPicture(const FilePath& file) {
    try {
        // When this throws, tiedThumb_ stays as it was, so a card without a picture goes on
        // ignoring its action.
        tiedThumb_ = display::newImage(*defaultImage().asGroup(), file);
    } catch (const Error& error) {
        Log().debug(error.what());
        return nullptr;
    }
    const Size cell = cellSize();
    // On a canvas of 2000 × 1500 the cell is 560 × 405, which leaves the picture 440 × 265.
    zoomObject(*tiedThumb_, {cell.width - kPictureMargin.width, cell.height - kPictureMargin.height}, ZoomMode::Clamp);
    return tiedThumb_.get();
}

void SharingCard::addReplayButton(Callback action) {
    newFilmButton(*this, frameSize_, std::move(action)).name = "replay " + name;
}

void SharingCard::addBadge(int count) {
    Group& badge = display::newGroup(*this);
    badge.name = "badge " + name;
    Picture& icon = Image().newImageRect(badge, image("/scene/webview/ui7-icon-6-1.png"));
    icon.setX(-kBadgeIconShift * icon.width());
    Text& number = display::newText(
        badge,
        {.text = std::to_string(count), .fontSize = screen().W * kBadgeFontShare, .color = hexColor("#c8c6c7ff")});
    // The shift grows with the text, which keeps long numbers off the icon: one 40 wide is centred
    // at 28, so it begins at 8, while the icon ends left of 0.
    number.setX(kBadgeNumberShift * number.width());
    // Icon and number are rarely equally wide, so the badge is centred by its measured bounds,
    // which are right only once both are in place.
    badge.setPosition({-badge.localBounds().center().x, frameSize_.height / 2 - kBadgeLift * badge.height()});
}

void SharingCard::addMark() {
    Picture& dot = Image().newImageRect(*this, image("/scene/webview/ui7-dian-1.png"));
    dot.name = "mark " + name;
    // Measured from the card's centre, one whole dot in from the right and upper edges: a frame of
    // 300 × 200 and a dot of 20 give (130, −80).
    dot.setPosition({frameSize_.width / 2 - dot.width(), dot.height() - frameSize_.height / 2});
}

}  // namespace tolvo::menus
