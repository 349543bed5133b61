#pragma once

#include "track/popups/level_popup.h"

namespace tolvo::track {

/// The pause popup, named "pausePopup". Its buttons are "back", "edit", "replay" and "continue".
class GamePause : public LevelPopup {
public:
    struct Choices {
        Callback onContinue;
        Callback onHome;
        Callback onEdit;
        Callback onRestart;
    };

    static GamePause& create(TransitionManager& transMgr, Group& parent, const Choices& choices) {
        return parent.add<GamePause>(transMgr, choices);
    }
    GamePause(TransitionManager& transMgr, const Choices& choices);
};

}  // namespace tolvo::track
