#pragma once

#include "track/build/pan.h"
#include "track/toolbar/build_toolbar.h"

namespace tolvo::track {

/// What goes on while the child builds: the view pans under a finger, and keeps the selected piece in sight.
class BuildMode : public Owner {
public:
    BuildMode(LevelView& view, BuildToolbar& toolbar);

private:
    bool onTouch(const TouchEvent& event);
    void onFrame();
    void keepInSight(BarPiece& piece);

    Handle<LevelView> view_;
    Handle<BuildToolbar> toolbar_;
    Pan& pan_;
};

}  // namespace tolvo::track
