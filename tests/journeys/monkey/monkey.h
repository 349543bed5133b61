#pragma once

#include "tests/journeys/monkey/census.h"
#include "tests/journeys/monkey/hand.h"

namespace tolvo::monkey {

/// Plays the running game as a three-year-old would, in moods that come and go. It throws at the first unhandled error.
class Monkey {
public:
    explicit Monkey(Census& census) : census_(census) {}

    /// Plays for at least so many touch events, and lifts every finger.
    void play(long events);

    const Hand& hand() const { return hand_; }
    long frames() const { return frames_; }

private:
    /// The moods.
    void getOn();
    void flail();
    void pressSeveralButtons();
    void mashOneSpot();

    void runFrames(int count);
    void waitForScreen();
    void finishStrokes();

    Census& census_;
    Hand hand_;
    long frames_ = 0;
};

}  // namespace tolvo::monkey
