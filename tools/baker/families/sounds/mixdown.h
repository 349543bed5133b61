#pragma once

#include <vector>

#include "tools/baker/families/sounds/score.h"
#include "tools/baker/families/sounds/synth.h"

namespace tolvo::baker {

/// One signal for each speaker, all of one length.
using Recording = std::vector<Signal>;

/// Plays the score in its room, at its loudness or as near to it as the peaks allow.
Recording mixDown(const Score& score);

}  // namespace tolvo::baker
