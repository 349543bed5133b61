#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace tolvo {

struct UnhandledError {
    std::string message;
    /// One line for each call, each led by a line break. It names no folder. May be empty.
    std::string stackTrace;
};

/// What happens between events: errors are reported, put-off work runs and removed objects are freed.
class EventLoop : public Service<EventLoop> {
public:
    EventLoop() = default;
    ~EventLoop();

    /// Hears each error that reached the end of its event, after it was logged.
    Event<const UnhandledError&> unhandledError;

    int errorCount() const { return errorCount_; }

    /// Runs `work` as soon as the event under way is over; called between events, after the next one.
    void afterEvent(Lifetime owner, Callback work);

    void freeAtEndOfFrame(std::unique_ptr<Owner> remains);
    void endFrame();

private:
    friend void detail::enterEvent();
    friend void detail::leaveEvent();
    friend void detail::reportCurrentException();

    struct PutOff {
        Lifetime owner;
        Callback work;
    };

    void report(const UnhandledError& error);
    void runPutOffWork();

    std::deque<PutOff> putOff_;
    std::vector<std::unique_ptr<Owner>> remains_;
    int depth_ = 0;
    int errorCount_ = 0;
    bool isReporting_ = false;
};

inline EventLoop& eventLoop() {
    return EventLoop::get();
}

}  // namespace tolvo
