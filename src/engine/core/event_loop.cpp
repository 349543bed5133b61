/*
 * Runs the work that falls between events. guarded() brackets its callback with enterEvent() and
 * leaveEvent(), and depth_ counts how deep these nest; as the outermost one leaves, the put-off
 * work runs. Exceptions are logged even without a loop, and with one also counted and passed to
 * unhandledError. Removed objects wait in remains_ for endFrame().
 */
#include "engine/core/event_loop.h"

#include <string_view>

#include <dlfcn.h>

#include "engine/core/console.h"

namespace tolvo {
namespace {

/// Each call as its module and the offset in it, which addr2line turns into a line of source.
std::string describe(std::span<void* const> frames) {
    std::string trace;
    for (void* address : frames) {
        Dl_info info{};
        if (!dladdr(address, &info) || !info.dli_fname) continue;
        const std::string_view path = info.dli_fname;
        // Measured from the module's base, the offset does not depend on where the module was
        // loaded.
        const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
        trace += fmt::format("\n\t{}+{:#x}", path.substr(path.rfind('/') + 1), offset);
    }
    return trace;
}

// Must run inside a catch block: the bare throw ends the program when no exception is being
// handled.
UnhandledError currentError() {
    try {
        throw;
    } catch (const Error& error) {
        return {error.what(), describe(error.frames())};
    } catch (const std::exception& error) {
        return {error.what(), {}};
    } catch (...) {
        return {"unknown error", {}};
    }
}

}  // namespace

void detail::enterEvent() {
    if (EventLoop* loop = EventLoop::find()) ++loop->depth_;
}

void detail::leaveEvent() {
    EventLoop* loop = EventLoop::find();
    if (!loop) return;
    // The depth stays at 1 meanwhile, so the work, itself an event at depth 2, does not start this
    // again on leaving.
    if (loop->depth_ == 1) loop->runPutOffWork();
    --loop->depth_;
}

void detail::reportCurrentException() {
    const UnhandledError error = currentError();
    printLine(fmt::format("[ERROR]unhandled: {}{}", error.message, error.stackTrace));
    if (EventLoop* loop = EventLoop::find()) loop->report(error);
}

EventLoop::~EventLoop() {
    putOff_.clear();
    endFrame();
}

void EventLoop::afterEvent(Lifetime owner, Callback work) {
    putOff_.push_back({std::move(owner), std::move(work)});
}

void EventLoop::freeAtEndOfFrame(std::unique_ptr<Owner> remains) {
    remains_.push_back(std::move(remains));
}

void EventLoop::endFrame() {
    // A destructor may let go of further objects.
    while (!remains_.empty()) std::exchange(remains_, {}).clear();
}

void EventLoop::report(const UnhandledError& error) {
    ++errorCount_;
    // An error in the hook itself is only logged.
    if (std::exchange(isReporting_, true)) return;
    unhandledError.emit(error);
    isReporting_ = false;
}

void EventLoop::runPutOffWork() {
    while (!putOff_.empty()) {
        // Taken off the queue first, as the work may put off more, which then runs in this same
        // loop.
        const PutOff next = std::move(putOff_.front());
        putOff_.pop_front();
        if (next.owner.isAlive()) guarded(next.work);
    }
}

}  // namespace tolvo
