/*
 * Lays out a background, two buttons and a title, all placed by shares of the background's size.
 */
#include "track/popups/game_fail.h"

namespace tolvo::track {
namespace {

/// As shares of the background.
constexpr Vec2 kEditPlace{-0.2, 0.34};
constexpr Vec2 kReplayPlace{0.212, 0.34};
constexpr double kTitleY = -0.44;

}  // namespace

GameFail::GameFail(TransitionManager& transMgr, const Choices& choices) : LevelPopup(transMgr) {
    name = "failPopup";
    const Size background = addPicture("/scene/common/fail-02.png").size();
    // Shares count from the panel's centre, with y downwards: on a background of 1000 by 500,
    // "edit" lies at (-200, 170).
    const auto at = [&](Vec2 share) { return Vec2{share.x * background.width, share.y * background.height}; };
    addButton({.name = "edit", .image = editImage(), .position = at(kEditPlace), .onChosen = choices.onEdit});
    addButton({.name = "replay",
               .image = "/scene/common/ui4-replay.png",
               .position = at(kReplayPlace),
               .onChosen = choices.onReplay});
    addTitle(background.height * kTitleY);
}

}  // namespace tolvo::track
