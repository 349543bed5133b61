#pragma once

#include "engine/time/timers.h"
#include "figures/state/base_state.h"

namespace tolvo::figures {

/// A state that is left only when it says that it has finished. Until then its machine takes no other event.
class AsyncState : public BaseState {
public:
    using BaseState::BaseState;

    bool isAsync() const override { return true; }
    void removeSelf() override;

    /// The state has finished. A change that waits for it completes on the next frame.
    void ok() { isCompleted_ = true; }
    /// Finishes it only if it has made itself interruptable since it was entered.
    void interrupt() { isCompleted_ = isCompleted_ || isInterruptable_; }
    void setInterruptable(bool isInterruptable) { isInterruptable_ = isInterruptable; }
    bool isCompleted() const { return isCompleted_; }

private:
    void doEnter(const StateEvent& event) override;
    void doLeave(const StateEvent& event, const Callback& done) override;

    bool isCompleted_ = false;
    bool isInterruptable_ = false;
    Timer poll_;
};

}  // namespace tolvo::figures
