#pragma once

#include <string>

#include "tools/baker/families/sounds/mixdown.h"

namespace tolvo::baker {

enum class SoundFileFormat { Mp3, Wav };

/// The bytes of a sound file. An mp3 states the encoder's padding, so it decodes to its exact length.
std::string encode(const Recording& recording, SoundFileFormat format);

}  // namespace tolvo::baker
