/*
 * Turns the lines of a stored solution into touches and records how the car fares. The leading
 * place lines are carried out while the level is still being built; after go a Driver holds, swaps
 * and lifts the pedals, running one frame at a time while it waits for a step's goal. Its
 * listeners fill the Run meanwhile, and the number of recorded frames serves as the clock for
 * waits and for the time limit.
 */
#include "tests/journeys/support/solution.h"

#include <algorithm>
#include <ostream>

#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "tests/journeys/support/track_play.h"

namespace tolvo::play {
namespace {

using baker::Line;

constexpr double kLongestRunSeconds = 45;
constexpr double kAwaitedWithin = 100;
constexpr double kStillSpeed = 20;

/// Solutions give heights, which grow upwards.
Vec2 placeIn(const Line& line, const std::string& text) {
    const Vec2 point = line.toPoint(text);
    return {point.x, -point.y};
}

// Numbers count from 1 through barItems(), which is asked afresh for this line. The words from the
// third on are flips, tapped after the piece is set down, while the tool kit still has it.
void place(const Line& line) {
    line.allowOptions({"at"});
    const auto items = barItems();
    const int number = line.integer(1);
    line.require(number >= 1 && number <= std::ssize(items), "the level has {} loose pieces", items.size());
    track::BarItem& item = *items[number - 1];
    placePiece(item, line.has("at") ? placeIn(line, line.option("at")) : homeOf(item));
    for (std::size_t index = 2; index < line.words.size(); ++index) {
        const std::string& flip = line.word(index);
        line.require(flip == "flip" || flip == "upside-down", "expected flip or upside-down");
        sim::tapOn(flip == "flip" ? "flipHorizontally" : "flipVertically");
    }
}

bool isNear(const std::string& pieceName, Vec2 place) {
    bool found = false;
    forEachInTree(level().levelView().ground(), [&](const DisplayObject& object) {
        found = found || (object.name == pieceName && distance(placeOf(object), place) < kAwaitedWithin);
    });
    return found;
}

class Driver {
public:
    Driver() {
        gameClock().enterFrame.listen(life_, [this] { run_.path.push_back(placeOf(trackCar().getBody())); });
        level().failed.listen(life_, [this] { run_.end = Run::End::Failed; });
        level().finished.listen(life_, [this](int) { run_.end = Run::End::Finished; });
    }

    void follow(const Line& line) {
        const std::string& step = line.keyword();
        if (step == "drive" || step == "reverse") {
            // The sign turns one test into two: drive 5400 ends at x >= 5400, reverse 200 at x <=
            // 200.
            const int direction = step == "drive" ? 1 : -1;
            press(direction);
            until([&] { return (placeOf(trackCar().getBody()).x - line.number(1)) * direction >= 0; });
        } else if (step == "brake") {
            press(0);
            until([] { return std::abs(trackCar().getLinearSpeed().x) < kStillSpeed && trackCar().getSpeed() == 0; });
        } else if (step == "wait") {
            // The end is worked out once, when the lambda is made: wait 1500 begun at 2.0 s lasts
            // until 3.5 s.
            until([end = run_.seconds() + line.number(1) / 1000, this] { return run_.seconds() >= end; });
        } else if (step == "await") {
            until([&] { return isNear(line.word(1), placeIn(line, line.word(2))); });
        } else {
            line.require(step == "hop", "expected place, drive, reverse, brake, wait, await or hop");
            hopAndDriveOn();
        }
    }

    Run finish() {
        press(1);
        until([] { return false; });
        run_.stars = level().ctx().starCount;
        // Copied before the finger is lifted, so that nothing recorded from then on gets into the
        // result.
        const Run run = run_;
        press(0);
        return run;
    }

private:
    // Stuck is also the state at the start, so it means that neither event has come yet; a run
    // that reaches the time limit simply keeps it.
    bool isOver() const { return run_.end != Run::End::Stuck || run_.seconds() > kLongestRunSeconds; }

    void until(const std::function<bool()>& isDone) const {
        while (!isOver() && !isDone()) sim::runFrames(1);
    }

    /// 0 lifts the finger.
    void press(int direction) {
        // The old pedal is let go before the new one is pressed. Once the run is over, no pedal
        // goes down.
        if (direction == direction_) return;
        if (direction_ != 0) sim::up(pedal(direction_));
        direction_ = isOver() ? 0 : direction;
        if (direction_ != 0) sim::down(pedal(direction_));
    }

    void hopAndDriveOn() {
        until([] { return !trackCar().isInTheAir(); });
        if (isOver()) return;
        hop();
        // A tap that the car did not take cuts the power.
        if (const int direction = direction_; !trackCar().isPower()) {
            // press() does nothing for the direction it already holds, so the finger has to be
            // lifted first.
            press(0);
            press(direction);
        }
    }

    Owner life_;
    Run run_;
    int direction_ = 0;
};

}  // namespace

Solution solutionOf(int levelNumber) {
    const std::string file = fmt::format("fixtures/solutions/{}.txt", levelNumber);
    const std::optional<std::string> text = files().read({file});
    if (!text) throwError("tests/{} is missing", file);
    return baker::parseLines(file, *text);
}

Solution parseSolution(std::string_view text) {
    return baker::parseLines("solution", text);
}

double Run::seconds() const {
    return static_cast<double>(path.size()) * kFrameMs / 1000;
}

std::ostream& operator<<(std::ostream& out, const Run& run) {
    const char* end = run.isWon() ? "finished" : run.end == Run::End::Failed ? "failed" : "stuck";
    const Vec2 last = run.path.empty() ? Vec2{} : run.path.back();
    return out << fmt::format("{} with {} stars at {:.0f}, height {:.0f}, after {:.1f} s", end, run.stars, last.x,
                              -last.y, run.seconds());
}

Run playSolution(const Solution& solution) {
    // The first line that is not a place ends the building. A place after it reaches
    // Driver::follow() and is refused there.
    const auto firstMove = std::ranges::find_if(solution, [](const Line& line) { return line.keyword() != "place"; });
    std::for_each(solution.begin(), firstMove, place);
    if (!level().doNotNeedToBuild()) sim::tapOn("go");

    Driver driver;
    std::for_each(firstMove, solution.end(), [&driver](const Line& line) { driver.follow(line); });
    return driver.finish();
}

}  // namespace tolvo::play
