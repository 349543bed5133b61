#pragma once

#include "tests/foundation/support/foundation_test.h"
#include "ui/sound/sound_list.h"

namespace tolvo::ui {

/// The game's player with its shipped sounds, on the silent mixer.
struct SoundRig : FoundationTest {
    SoundLoader sounds;
};

}  // namespace tolvo::ui
