#pragma once

#include <span>
#include <vector>

namespace tolvo {

/// The samples of the first speaker.
std::vector<float> firstSpeaker(std::span<const float> interleaved, int samplesPerFrame = 2);

double peakOf(std::span<const float> samples);
double rmsOf(std::span<const float> samples);

/// The sharpest bend from one sample to the next. A click or a gap in a smooth sound stands out by it.
double sharpestBend(std::span<const float> samples);

}  // namespace tolvo
