#pragma once

#include "track/popups/level_popup.h"

namespace tolvo::track {

/// The gift box, named "giftPopup". Making it unlocks one locked piece, which it shows. Its button is "confirm".
class GameBox : public LevelPopup {
public:
    static GameBox& create(TransitionManager& transMgr, Group& parent, const Callback& onClosed) {
        return parent.add<GameBox>(transMgr, onClosed);
    }
    GameBox(TransitionManager& transMgr, const Callback& onClosed);

private:
    void onShown() override;
    void showGift(const std::string& pieceName, Size room, double y);

    Handle<DisplayObject> light_;
    Connection turning_;
};

}  // namespace tolvo::track
