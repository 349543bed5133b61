#pragma once

#include <random>
#include <vector>

#include "tools/baker/families/sounds/score.h"

namespace tolvo::baker {

constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

/// The next number from 0 to 1. Unlike the standard distributions, it is the same with every compiler.
inline double nextShare(std::minstd_rand& random) {
    return static_cast<double>(random()) / std::minstd_rand::modulus;
}

/// One note at gain 1, until its last layer has died away.
Signal synthesize(const Instrument& instrument, double hz, double length);

}  // namespace tolvo::baker
