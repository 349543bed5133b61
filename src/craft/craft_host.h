#pragma once

#include <string>

#include "craft/craft_records.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"
#include "ui/sound/cut_sound_manager.h"

namespace tolvo::craft {

/// What a screen that hosts the craft lends it. The screen keeps it as a member, so it outlasts everything the
/// craft shows in the screen's view; the craft's slides run in the screen's registries and end with it.
class CraftHost {
public:
    CraftHost(TimerManager& timerMgr, TransitionManager& transMgr, ui::CutSoundManager& sndMgr)
        : timerMgr(timerMgr), transMgr(transMgr), sndMgr(sndMgr) {}

    TimerManager& timerMgr;
    TransitionManager& transMgr;
    /// The cues `cut`, `dragPaper`, `fitOne` and `fitAll`.
    ui::CutSoundManager& sndMgr;

    /// Subtracted from every sheet's place in the material layout.
    double ox = 0;
    double oy = 0;
    /// From the figure's layout to a piece's place on its sheet.
    double scaleRatio = kScaleRatio;
    /// "#" and eight hexadecimal digits: the paint of the outline-guided cut.
    std::string fruitColor = "#ff0000ff";
};

}  // namespace tolvo::craft
