#pragma once

#include "track/popups/level_popup.h"

namespace tolvo::track {

/// The popup of a failed level, named "failPopup". Its buttons are "edit" and "replay".
class GameFail : public LevelPopup {
public:
    struct Choices {
        Callback onEdit;
        Callback onReplay;
    };

    static GameFail& create(TransitionManager& transMgr, Group& parent, const Choices& choices) {
        return parent.add<GameFail>(transMgr, choices);
    }
    GameFail(TransitionManager& transMgr, const Choices& choices);
};

}  // namespace tolvo::track
