/*
 * Shows the result of a finished level together with a small running scene of the car. create
 * first records progress, then makes a fresh car context and hands it to the constructor, which
 * builds the panel, the button row and the RaceView that drives in that context. The star count
 * decides both whether the next level may open and whether "next" can be pressed. beforeRemove
 * ends the context.
 */
#include "track/popups/game_finish.h"

#include "engine/display/shape.h"
#include "foundation/config/app.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/image.h"
#include "level_doc/runtime.h"
#include "track/popups/race_view.h"
#include "track/script/level_context.h"

namespace tolvo::track {
namespace {

constexpr const char* kFolder = "/scene/build/finish/";
constexpr const char* kStar2 = "/scene/build/finish/success-1.png";
constexpr const char* kStar1 = "/scene/build/finish/success-2.png";
constexpr const char* kBack = "/scene/build/finish/success-3.png";
constexpr const char* kRestart = "/scene/build/finish/success-4.png";
constexpr const char* kEditFile = "success-5.png";
constexpr const char* kNextLevel = "/scene/build/finish/success-6.png";
constexpr const char* kRibbon = "/scene/build/finish/success-7.png";
constexpr const char* kBase = "/scene/build/finish/success-10.png";

/// A share of the base's width.
constexpr double kRowWidth = 0.9;
/// Up from the base's bottom, in button heights.
constexpr double kRowLift = 0.6;
/// Down from the base's top, in strip heights.
constexpr double kStripDrop = 0.8;
constexpr double kTitleLift = 20;
constexpr double kOverScale = 0.98;
constexpr Color kDisabled{0.5, 0.5, 0.5};

// Levels count from 1, so with 30 settings level 30 is the last.
bool isLastLevel() {
    const GameSettings& game = APP().config.game;
    return game.current_level == std::ssize(game.levelSetting);
}

void openNextLevel() {
    GameSettings& game = APP().config.game;
    // With level 5 as the highest open one, finishing 5 opens 6, but finishing 3 again changes
    // nothing.
    if (!isLastLevel() && game.current_level == game.openedLevelNum) game.saveOpenedLevelNum(game.openedLevelNum + 1);
}

}  // namespace

GameFinish& GameFinish::create(const car::CarContext& level, Group& parent, int stars, const Choices& choices) {
    if (stars >= kStarsToFinish) openNextLevel();

    // Just three fields are copied, so what the small car sets in its context does not replace the
    // level's values.
    auto ctx = makeOwned<car::CarContext>();
    ctx->savedDir = level.savedDir;
    ctx->baseDir = level.baseDir;
    ctx->sndMgr = level.sndMgr;
    return parent.add<GameFinish>(std::move(ctx), stars, choices);
}

void GameFinish::preloadTexture() {
    // This string has to outlive the loop, whose list holds only its c_str pointer.
    const std::string edit = editImage(kFolder, kEditFile);
    for (const char* path :
         {kStar2, kStar1, kBack, kRestart, edit.c_str(), kNextLevel, kRibbon, RaceView::kGroundImage, kBase}) {
        level_doc::sharedInfo().addTexture(image(path), loadTexture({image(path)}));
    }
}

// The base is built before ctx_, so transMgr is read before the pointer is moved from.
GameFinish::GameFinish(Owned<car::CarContext> ctx, int stars, const Choices& choices)
    : LevelPopup(ctx->transMgr), ctx_(std::move(ctx)) {
    name = "finishPopup";
    const Size base = addPicture(kBase).size();
    const double top = -base.height / 2;
    addButtons(base, stars, choices);
    addPicture(kRibbon).setY(top);
    addTitle(top - kTitleLift);

    RaceView& raceView = selectGroup().add<RaceView>(*ctx_);
    raceView.setY(top + raceView.groundSize().height * kStripDrop);
}

void GameFinish::addButtons(Size base, int stars, const Choices& choices) {
    std::vector<Choice> row{{.name = "back", .image = kBack, .onChosen = choices.onBack},
                            {.name = "edit", .image = editImage(kFolder, kEditFile), .onChosen = choices.onEdit},
                            {.name = "replay", .image = kRestart, .onChosen = choices.onRestart}};
    const bool hasTooFewStars = stars < kStarsToFinish;
    // With too few stars "next" is there even on the last level, so `last` below is surely that
    // button whenever it is greyed and stops taking touches. On the last level with enough stars
    // the row ends with "replay".
    if (hasTooFewStars || !isLastLevel())
        row.push_back({.name = "next", .image = kNextLevel, .onChosen = choices.onNext});
    for (Choice& choice : row) choice.overScale = kOverScale;

    const double y = base.height / 2 - Image().listedSize(image(kBack)).height * kRowLift;
    ui::ButtonView& last = addRow(std::move(row), base.width * kRowWidth, y);
    if (hasTooFewStars) {
        last.stopReceiveTouchEvent = true;
        dynamic_cast<Shape&>(last.defaultImage()).fillColor = kDisabled;
    }
}

void GameFinish::beforeRemove() {
    ctx_->onExit();
}

}  // namespace tolvo::track
