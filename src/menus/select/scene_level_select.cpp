/*
 * Shows the levels as a paged grid of cards and takes the chosen one, with the current car, into
 * the build scene. The grid asks for its cards by index, and each card decides from the config
 * whether it is open or locked. A tap on an open card runs a release animation, then brings up the
 * loading overlay, and only behind that prepares the car's picture. The scene changes once the
 * picture is there; otherwise the overlay is removed and the grid can be used again.
 */
#include "menus/select/scene_level_select.h"

#include "car/document/save.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "menus/common/cards.h"
#include "ui/buttons/widget_helper.h"
#include "ui/screens/loading.h"
#include "ui/views/pagers.h"

namespace tolvo::menus {
namespace {

constexpr double kRevealAfterMs = 100;
constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr double kGridMargin = 100;
constexpr double kNumberSize = 100;
constexpr Vec2 kLockOffset{-3, -5};

std::string cardBase() {
    return image("/scene/level_select/base.png");
}

const std::vector<std::string>& levelNames() {
    return APP().config.game.levelSetting;
}

}  // namespace

void SceneLevelSelect::onCreate() {
    sndMgr.startCommonBg();
    display::addFullScreenColorBackground(view(), hexColor("#cdeff8ff"));
    addLevelGrid();
    addBackButton(onTapEnd([this](ui::ButtonView& back) { leaveBy(back, ui::gameBackSceneInfo(info.pageNo)); }));
    liftOverlayAfter(kRevealAfterMs);
}

void SceneLevelSelect::addLevelGrid() {
    const ui::GridInsets insets{.top = kGridMargin, .bottom = kGridMargin, .cell = Image().getImageInfo(cardBase())};
    ui::PagerSlideView& grid = newMenuGrid(view(), kRows, kColumns, insets, static_cast<int>(levelNames().size()));
    grid.attachCellRender([this](const ui::GridCell& cell, auto&) -> auto& { return newLevelCard(cell.id + 1); });
    // The page is kept in the config and not in this scene, so a later visit opens on the page
    // last shown.
    grid.flip.listen(grid, [&grid] { APP().config.level_select_page = grid.getCurrentPageNo(); });

    auto& dots = view().add<ui::DotPager>();
    // The dots stand halfway between the cards and the screen's edge: for cards ending at 600 and
    // a bottom at 700, at 650.
    dots.setPosition({screen().CX, (grid.cellsBottom() + screen().B) / 2});
    ui::showPagesIn(dots, grid);

    grid.render();
    // The cells are rendered before the grid jumps to the remembered page.
    grid.swithToPageImmediatly(APP().config.level_select_page);
}

DisplayObject& SceneLevelSelect::newLevelCard(int level) {
    // Levels open in order: with 3 opened, cards 1 to 3 can be tapped and card 4 shows the lock.
    const bool isOpen = level <= APP().config.game.openedLevelNum;
    const auto open = [this, level](ui::ButtonView& card) {
        ui::releaseAnimate(transMgr, card,
                           [this, level] { ui::loading().start(*this, [=, this] { openLevel(level); }); });
    };
    ui::ButtonView& card =
        newCard(view(), cardBase(), isOpen ? onTapEnd(open) : ui::ButtonHandler(), hexColor("#3edee9ff"));
    card.name = fmt::format("level {}", level);
    if (isOpen) {
        display::newText(card, {.text = std::to_string(level), .fontSize = kNumberSize, .font = {APP().config.font}});
    } else {
        Image().newImageRect(card, image("/scene/level_select/lock2.png")).setPosition(kLockOffset);
    }
    // Levels count from 1 and the names from 0, so level 1 takes the first name.
    addDeveloperNote(card, levelNames()[level - 1], card.defaultImage().localBounds().at(Vec2{1, 1}), 1);
    return card;
}

void SceneLevelSelect::openLevel(int level) {
    const auto folder = car::CarFolder::fromDataPath(info.dataPath.value_or(""));
    // A missing data path is read as an empty one. Without a folder there is no car to drive, and
    // the overlay is already up, so it has to be taken down here.
    if (!folder) return ui::loading().destroy();
    // Set before the picture is made, so it keeps this level even if the car then cannot be drawn.
    APP().config.game.current_level = level;
    car::save::createBodyThumb(timerMgr, view(), folder->name(), [this, level](const auto& drawnCar) {
        if (!drawnCar) return ui::loading().destroy();
        // The build scene gets the level's name with its file ending, so the names in the config
        // must match the level files.
        ui::gotoScene(ui::scene_info::build(info.pageNo, levelNames()[level - 1] + ".xml", info.dataPath));
    });
}

}  // namespace tolvo::menus
