#pragma once

#include <utility>

namespace tolvo {

/// Gives its two values by turns, beginning with the first.
template <typename T>
class Toggler {
public:
    Toggler(T first, T second) : first_(std::move(first)), second_(std::move(second)) {}

    const T& toggle() { return std::exchange(on_, !on_) ? first_ : second_; }

private:
    T first_;
    T second_;
    bool on_ = true;
};

}  // namespace tolvo
