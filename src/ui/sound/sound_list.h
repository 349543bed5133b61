#pragma once

#include "engine/core/service.h"
#include "foundation/sound/base_sound_list.h"

namespace tolvo::ui {

/// The game's one player, with the table of all its sounds. The groups are "cut" (the workshop), "gallery",
/// "car" (the course game) and "build" (the track).
class SoundLoader : public BaseSoundList, public Service<SoundLoader> {
public:
    SoundLoader();
};

inline SoundLoader& soundLoader() {
    return SoundLoader::get();
}

}  // namespace tolvo::ui
