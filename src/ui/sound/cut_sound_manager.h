#pragma once

#include <optional>

#include "ui/sound/sound_manager.h"

namespace tolvo::ui {

/// The cues of the workshop and of the cut-out craft.
class CutSoundManager : public GroupSoundManager {
public:
    CutSoundManager() : GroupSoundManager("cut") {}

    SoundHandle blockColor() const { return soundLoader().play("cut_hit_color"); }
    SoundHandle wheelSizeSelect() const { return soundLoader().play("cut_hit_color"); }
    SoundHandle blockCategory() const { return soundLoader().play("cut_hit_block_catagory"); }
    SoundHandle blockPick() const { return soundLoader().play("cut_hit_block"); }
    SoundHandle blockPlace() const { return soundLoader().play("cut_place_block"); }
    SoundHandle blockPlaceOk() const { return soundLoader().play("cut_place_block_ok"); }
    SoundHandle blockPlaceAllOk() const { return soundLoader().play("cut_place_block_all_ok"); }
    SoundHandle blockVanish1() const { return soundLoader().play("cut_block_vanish1"); }
    SoundHandle blockVanish2() const { return soundLoader().play("cut_block_vanish2"); }
    SoundHandle selectBarSwitchUp() const { return soundLoader().play("cut_block_group_up"); }
    SoundHandle selectBarSwitchDown() const { return soundLoader().play("cut_block_group_up"); }

    /// The scissors' loop, paused at once for its owner to resume. Only one plays: nothing while another does.
    std::optional<SoundHandle> cut() const {
        auto handle = soundLoader().playIfNotPlaying("cut_scissors", {.loops = kLoopForever});
        if (handle) handle->pause();
        return handle;
    }
    SoundHandle dragPaper() const { return soundLoader().play("cut_drag_paper"); }
    SoundHandle fitOne() const { return soundLoader().play("cut_fit_one"); }
    SoundHandle fitAll() const { return soundLoader().play("cut_fit_all"); }
};

}  // namespace tolvo::ui
