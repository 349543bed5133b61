#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace tolvo::ui {

/// Fires on every `step`-th run. With an upper bound, each later period is drawn from `step` up to that.
class CircularCounter {
public:
    explicit CircularCounter(int step, std::optional<int> rangeMax = {});

    /// Counts one, and answers whether it fires.
    bool run();
    /// As just after the first run of a period.
    void reset() { count_ = 1; }
    /// Makes the next run fire.
    void trigger() { count_ = step_ - 1; }
    /// Without a count, half way through the period.
    void setStartingPoint(std::optional<int> count = {}) { count_ = count.value_or(step_ / 2); }
    /// Lowers the upper bound, if there is one. It stays from 2 to 100 above the shortest period.
    void speedUp(int by = 1);

private:
    int count_ = 0;
    int step_;
    int rangeMin_;
    std::optional<int> rangeMax_;
};

/// Goes round a list, from a random place in it.
template <typename T>
class RandomStartCounter {
public:
    explicit RandomStartCounter(std::vector<T> list) : list_(std::move(list)) {
        require(!list_.empty(), "a counter needs something to count");
        next_ = rng().integer(0, static_cast<int>(list_.size()) - 1);
    }

    /// Gives an element, and moves on to the next.
    const T& getCurrent() { return list_[std::exchange(next_, (next_ + 1) % list_.size())]; }

private:
    std::vector<T> list_;
    std::size_t next_ = 0;
};

}  // namespace tolvo::ui
