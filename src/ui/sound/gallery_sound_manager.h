#pragma once

#include "ui/sound/sound_manager.h"

namespace tolvo::ui {

/// The cues of the gallery and the sharing screen.
class GallerySoundManager : public GroupSoundManager {
public:
    GallerySoundManager() : GroupSoundManager("gallery") {}

    SoundHandle camera() const { return soundLoader().play("gallery_camera"); }
    SoundHandle deleteCar() const { return soundLoader().play("gallery_delete"); }
};

}  // namespace tolvo::ui
