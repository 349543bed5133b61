/*
 * Picks one channel out of interleaved sound and boils samples down to single numbers that a test
 * can compare.
 */
#include "tests/engine/support/sound_measures.h"

#include <algorithm>
#include <cmath>

namespace tolvo {

std::vector<float> firstSpeaker(std::span<const float> interleaved, int samplesPerFrame) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < interleaved.size(); i += samplesPerFrame) samples.push_back(interleaved[i]);
    return samples;
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double rmsOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // Needs at least one sample, since the mean divides by their count.
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

double sharpestBend(std::span<const float> samples) {
    float bend = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference: a steady ramp 0, 0.5, 1 gives 0, while a step 0, 0, 1 gives 1.
        // Fewer than three samples give 0.
        bend = std::max(bend, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return bend;
}

}  // namespace tolvo
