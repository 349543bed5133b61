#include "engine/loop/frame_pacer.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace tolvo {
namespace {

/// A step may run this much early. Otherwise the jitter of a 60 Hz monitor would give some pictures no step
/// and the next ones two.
constexpr double kSlackMs = 2;

}  // namespace

int FramePacer::stepsFor(double elapsedMs) {
    const double owed = owedMs_ + elapsedMs;
    owedMs_ = std::min(owed, kMaxSteps * kFrameMs);
    lostMs_ = owed - owedMs_;
    const int steps = owedMs_ < kFrameMs - kSlackMs ? 0 : std::max(1, static_cast<int>(owedMs_ / kFrameMs));
    owedMs_ -= steps * kFrameMs;
    return steps;
}

double FramePacer::msUntilNextStep() const {
    return kFrameMs - owedMs_;
}

}  // namespace tolvo
