#pragma once

#include <utility>

namespace tolvo {

namespace detail {
void enterEvent();
void leaveEvent();
void reportCurrentException();
}  // namespace detail

/// Runs a callback as an event of its own: an exception is reported to the EventLoop and goes no further.
template <typename Callback>
void guarded(Callback&& callback) {
    detail::enterEvent();
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        detail::reportCurrentException();
    }
    detail::leaveEvent();
}

}  // namespace tolvo
