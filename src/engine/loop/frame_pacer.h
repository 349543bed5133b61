#pragma once

namespace tolvo {

/// Turns wall-clock time into whole steps of the fixed 60 Hz logic.
class FramePacer {
public:
    /// The most steps run between two pictures. Time lost beyond that is given up, not owed.
    static constexpr int kMaxSteps = 4;

    /// The steps to run now that `elapsedMs` more have passed.
    int stepsFor(double elapsedMs);
    double msUntilNextStep() const;
    /// What the last `stepsFor` gave up: the game did not see that time pass.
    double lostMs() const { return lostMs_; }

private:
    double owedMs_ = 0;
    double lostMs_ = 0;
};

}  // namespace tolvo
