/*
 * Lays out a background, a title and one row of four buttons, of which only "continue" closes the
 * popup by shrinking it.
 */
#include "track/popups/game_pause.h"

namespace tolvo::track {
namespace {

/// As shares of the background.
constexpr double kRowWidth = 0.95;
constexpr double kTitleY = -0.41;
// Unlike the two above, a plain distance down from the panel's origin.
constexpr double kRowY = 40;

}  // namespace

GamePause::GamePause(TransitionManager& transMgr, const Choices& choices) : LevelPopup(transMgr) {
    name = "pausePopup";
    const Size background = addPicture("/scene/common/ui4-kuang.png").size();
    // On a background 1000 wide, each button gets 950 / 4 = 237.5, and the first stands at x =
    // -356.25.
    addRow({{.name = "back", .image = "/scene/common/ui4-back.png", .onChosen = choices.onHome},
            {.name = "edit", .image = editImage(), .overScale = 0.98, .onChosen = choices.onEdit},
            {.name = "replay", .image = "/scene/common/ui4-replay.png", .onChosen = choices.onRestart},
            {.name = "continue",
             .image = "/scene/common/ui4-continue.png",
             .exit = Exit::Shrink,
             .onChosen = choices.onContinue}},
           background.width * kRowWidth, kRowY);
    addTitle(background.height * kTitleY);
}

}  // namespace tolvo::track
