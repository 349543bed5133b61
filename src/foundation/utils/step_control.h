#pragma once

#include <algorithm>

namespace tolvo {

/// The place in a fixed row of steps, which are numbered from 1.
class StepControl {
public:
    enum class Status { Unmoved, Forward, Backward };

    explicit StepControl(int maxStep) : maxStep_(maxStep) {}

    int getStep() const { return step_; }
    /// Jumps to the nearest step that exists. A jump is not a move.
    void setStep(int step) { step_ = std::max(1, std::min(step, maxStep_)); }
    /// The direction of the last move, even one that the end of the row stopped.
    Status status() const { return status_; }

    bool canForward() const { return step_ < maxStep_; }
    bool canBackward() const { return step_ > 1; }

    void forward() {
        status_ = Status::Forward;
        setStep(step_ + 1);
    }

    void backward() {
        status_ = Status::Backward;
        setStep(step_ - 1);
    }

private:
    int maxStep_;
    int step_ = 1;
    Status status_ = Status::Unmoved;
};

}  // namespace tolvo
