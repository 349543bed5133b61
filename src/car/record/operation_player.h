#pragma once

#include <vector>

#include "car/catalogue/piece.h"
#include "car/record/operation_step.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"

namespace tolvo::car {

/// Builds a car again from its record, step by step: pieces fly in from below the screen and out at its top. It is
/// the group of those pieces, and has its own timers and tweens, so it plays on while its screen is paused.
class OperationPlayer : public Group {
public:
    static constexpr double kDefaultIntervalMs = 20;

    /// It has steps to play when `record` is a "record.json" that can be read.
    explicit OperationPlayer(const FilePath& record = {});

    void setData(std::vector<OperationStep> steps) { steps_ = std::move(steps); }

    /// Plays from the first step, one each interval unless a piece is still flying. `done` is called as the last one
    /// starts, and never without steps.
    void play(double intervalMs = kDefaultIntervalMs, Callback done = {});
    /// The pieces stay where they are.
    void stop();
    void clearSelf() { removeSelf(); }

private:
    struct Replayed {
        Handle<Piece> piece;
        /// It has no picture: it is hidden, and never flies.
        bool isError = false;
    };

    void tick(const Timer& timer, const Callback& done);
    void read(const AddStep& step);
    void read(const MoveStep& step);
    void read(const ScaleStep& step);
    void read(const OrderStep& step);
    void read(const DeleteStep& step);
    Piece* find(int id) const;
    Piece* findShown(int id) const;
    void fly(Piece& piece, Tween flight);

    std::vector<OperationStep> steps_;
    std::size_t nextStep_ = 0;
    /// By id.
    std::vector<Replayed> replayed_;
    Transition flight_;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_{*this};
};

}  // namespace tolvo::car
