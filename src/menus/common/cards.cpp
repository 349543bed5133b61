/*
 * Builds the grids, cards and buttons that the menus share, each added to the group passed in.
 * newMenuGrid makes the plain grid; newCarGrid is the same grid with its cell and columns worked
 * out from the size of the car card's picture. fitToCarCard measures against that same picture, so
 * a change of it resizes the grid and its contents together.
 */
#include "menus/common/cards.h"

#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/zoom.h"
#include "menus/common/menu_scene.h"
#include "ui/buttons/ui.h"
#include "ui/components/quor_button.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::menus {
namespace {

/// The width, in cards, above which the screen takes a third column.
constexpr double kWideScreen = 3.8;
// For both sides together, before IPAD_PRO: a centred picture gets half of it on each side.
constexpr double kPictureMargin = 150;
constexpr double kFilmScale = 0.5;
constexpr double kNoteSize = 50;

}  // namespace

ui::PagerSlideView& newMenuGrid(Group& parent, int rows, int columns, const ui::GridInsets& insets, int count) {
    auto& grid = parent.add<ui::PagerSlideView>(ui::GridShape{screen().size(), rows, columns, insets}, count);
    grid.setPosition(screen().center());
    grid.flip.listen(grid, [] { ui::SoundManager().flip(); });
    return grid;
}

ui::ButtonView& newCard(Group& parent, const std::string& base, ui::ButtonHandler onEvent, Color tint) {
    ui::ButtonView& card = ui::newButton(parent, {.type = ui::ButtonType::QuorButton,
                                                  .defaultImage = base,
                                                  .defaultColor = tint,
                                                  .normalTouchBounds = true,
                                                  .canMoved = true,
                                                  .onEvent = std::move(onEvent)});
    // Asks the card, since the onEvent parameter was moved from above.
    if (!card.onEvent) ui::component::disable<ui::QUORButton>(card);
    return card;
}

std::string carCardBase() {
    return image("/scene/gallery/gallery_base.png");
}

Size carCardSize() {
    return Image().getImageInfo(carCardBase()).value();
}

ui::PagerSlideView& newCarGrid(Group& parent, int count) {
    const Size card = carCardSize();
    // With cards 400 wide, a screen of 1600 holds 4 and gets three columns; one of 1500 holds 3.75
    // and gets two.
    const int columns = screen().RW / card.width > kWideScreen ? 3 : 2;
    ui::PagerSlideView& grid = newMenuGrid(parent, 2, columns, {.top = 70, .bottom = 250, .cell = card}, count);
    grid.setAutoBlank(true);
    return grid;
}

void fitToCarCard(DisplayObject& picture) {
    const Size card = carCardSize();
    const double margin = kPictureMargin * screen().IPAD_PRO;
    // Scaled first, so that the clamp judges the picture at the size it would have on this screen.
    picture.scale(screen().IPAD_PRO);
    zoomObject(picture, {card.width - margin, card.height - margin}, ZoomMode::Clamp);
}

ui::ButtonView& newFilmButton(Group& card, Size cardSize, Callback replay) {
    ui::ButtonView& film = ui::newButton(card, {.type = ui::ButtonType::QuorButton,
                                                .defaultImage = image("/scene/common/movie.png"),
                                                .defaultScale = kFilmScale,
                                                .overScale = MenuScene::kPressedScale,
                                                .onEvent = onTap(std::move(replay))});
    const Size shown = film.defaultImage().size() * kFilmScale;
    // Positions are about the card's centre: a button shown at 50 by 40 on a card of 600 by 400
    // goes to (-275, -180), which puts its edges on the card's left and top edges.
    film.setPosition(Vec2{shown.width - cardSize.width, shown.height - cardSize.height} / 2);
    return film;
}

void addDeveloperNote(Group& card, const std::string& note, Vec2 position, double alpha) {
    if (!APP().config.testMode) return;
    display::newText(card, {.text = note, .position = position, .fontSize = kNoteSize, .color = {1, 0, 0, alpha}});
}

}  // namespace tolvo::menus
