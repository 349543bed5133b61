#pragma once

#include <functional>

#include "engine/display/group.h"

namespace tolvo::craft {

/// A time bar for the mini-games: a bar in a frame that is used up from its left end over the time limit, with a
/// clock at the window's left edge. It counts only the frames it sees while running; a pause is not counted.
class Clock : public Group {
public:
    /// In `parent` at the top centre of the screen, for a time limit in seconds.
    static Clock& create(Group& parent, double timeLimit);

    explicit Clock(double timeLimit);

    const double timeLimit;
    /// Seconds counted so far.
    double timePast = 0;
    /// Units a second that the window moves. A limit of 0 or less has no time at all: it is up at the first frame.
    const double speed;
    bool isStoped = true;

    /// Counts from the next frame.
    void start();
    void pause() { isStoped = true; }
    void resume();
    /// Called once, on the first frame after the time is up.
    void timesUp(std::function<void()> finished) { finished_ = std::move(finished); }
    /// Stops the counting; the group stays.
    void removeSelfListener() { frames_.disconnect(); }

    /// One step, at the clock's time in milliseconds.
    void run(double now);

    DisplayObject& frame() const { return *frame_; }
    Group& container() const { return *container_; }
    DisplayObject& bar() const { return *bar_; }
    DisplayObject& icon() const { return *icon_; }

private:
    Handle<DisplayObject> frame_;
    Handle<Group> container_;
    Handle<DisplayObject> bar_;
    Handle<DisplayObject> icon_;
    Connection frames_;
    bool firstTimeStep_ = true;
    double lastTime_ = 0;
    std::function<void()> finished_;
};

}  // namespace tolvo::craft
