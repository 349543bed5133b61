/*
 * Plays one long sitting through the game, from splash to driven levels, and prints what its
 * screens cost. The play is a chain of helpers, each starting on the screen where the one before
 * it stopped, so their order in measureFlow matters. Meanwhile a FrameMeter hands its frames to a
 * Tally, which files them under the screen then current. Presses of "go" with the heavy car are
 * timed separately, and the process's peak memory is read at the end.
 */
#include "bench/chapters.h"
#include "bench/support/cars.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "bench/support/service.h"
#include "car/document/saved_cars.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_play.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::bench {
namespace {

namespace screens = ui::scene_info;

// The targets that the figures are printed against: milliseconds, draw calls in one frame, and
// megabytes.
constexpr double kMakingMs = 150;
constexpr double kGoMs = 50;
constexpr int kDrawCalls = 60;
constexpr int kDrawCallsWithHeavyCar = 120;
constexpr double kResidentMb = 250;

constexpr int kStride = 20;
constexpr int kGalleryCars = 18;
// The other waits are multiples of this look: 3 s for a replay, 6 s on the pedal, 0.5 s after a
// "go".
constexpr double kLookMs = 1500;

/// Keeps the worst that each screen has done.
class Tally {
public:
    /// Counts the workshop's frames apart from now on.
    void noteHeavyCarInWorkshop() { isCarHeavy_ = true; }

    // Frames that come before there is a current screen belong to none and are dropped.
    void note(const Frame& frame) {
        if (!scenes().current()) return;
        Screen& screen = currentScreen();
        screen.drawCalls = std::max(screen.drawCalls, frame.drawCalls);
        // One making may span two frames. The opening frame starts a new entry and the revealing
        // frame adds to it, so 90 ms and then 40 ms count as one making of 130 ms. A frame that
        // does both is added once. A reveal needs an earlier opening under the same name, since
        // back() must find an entry.
        if (frame.opensScreen) screen.makingMs.push_back(0);
        if (frame.opensScreen || frame.revealsScreen) screen.makingMs.back() += frame.wholeMs;
    }

    void report() const {
        for (const Screen& screen : screens_) {
            print({.name = "making " + screen.name,
                   .value = highest(screen.makingMs),
                   .target = kMakingMs,
                   .unit = "ms",
                   .note = fmt::format("the slowest of {}", screen.makingMs.size())});
        }
        // A second pass, so that the making times stand together and the draw calls follow, both
        // in the order in which the screens were first seen.
        for (const Screen& screen : screens_) {
            print({.name = "draw calls: " + screen.name, .value = 1.0 * screen.drawCalls, .target = screen.target});
        }
    }

private:
    struct Screen {
        std::string name;
        double target = 0;
        int drawCalls = 0;
        std::vector<double> makingMs;
    };

    // Finds the current screen's entry, or adds it at its first frame. The reference holds only
    // until the next call, as a new entry may move the vector's contents.
    Screen& currentScreen() {
        const std::string& fullName = scenes().currentName();
        const bool isHeavy = isCarHeavy_ && fullName == screens::kDraw;
        // Keeps what follows the last dot. Without a dot, rfind gives npos, which wraps to 0 when
        // 1 is added, and the whole name stays. The suffix gives the heavy car's workshop an entry
        // and a target of its own.
        const std::string name = fullName.substr(fullName.rfind('.') + 1) + (isHeavy ? ", heavy car" : "");
        const auto known = std::ranges::find(screens_, name, &Screen::name);
        if (known != screens_.end()) return *known;
        return screens_.emplace_back(Screen{name, 1.0 * (isHeavy ? kDrawCallsWithHeavyCar : kDrawCalls)});
    }

    std::vector<Screen> screens_;
    bool isCarHeavy_ = false;
};

void lookAndTurnPage() {
    constexpr Vec2 kHalfSwipe{700, 0};
    sim::waitMs(kLookMs);
    // A swipe of 1,400 units to the left, centred on the screen.
    sim::drag(screen().center() + kHalfSwipe, screen().center() - kHalfSwipe);
    sim::waitMs(kLookMs);
}

void saveCar() {
    // Each build ends here, so its caller can count on standing at level select.
    play::pressGo();
    Rig::waitForScreen(screens::kLevelSelect);
}

/// From home to level select.
void buildCourseCar() {
    Rig::press("start.png", screens::kSelect);
    Rig::press(fmt::format("course {}", ui::course::courseInfo().front().key), screens::kDraw);
    play::fillInCourse();
    saveCar();
}

/// From level select and back: the finish, the piece bar, a failure and the pause.
void playFirstLevels() {
    // The win is required because the next step chooses "next", which a lost run may not offer.
    // The level after it is played with an empty solution to bring about the failure.
    sim::tapOn("level 1");
    play::waitForLevel();
    require(play::playSolution(play::solutionOf(1)).isWon(), "the first level was not won");
    sim::waitMs(kLookMs);
    play::choose("next");
    play::waitForLevel();
    play::playSolution({});
    play::choose("replay");
    play::pressStop();
    play::choose("back");
    Rig::waitForScreen(screens::kLevelSelect);
}

/// From level select to home, by way of every palette.
void buildFreeCar() {
    using enum play::Tab;
    Rig::press("back", screens::kSelect);
    lookAndTurnPage();
    Rig::press("add", screens::kDraw);
    play::buildSmallCar();
    for (const play::Tab tab : {Lights, Windows}) play::chooseTab(tab);
    play::stepOn();
    for (const play::Tab tab : {Letters, Characters, Treats}) play::chooseTab(tab);
    saveCar();
    Rig::press("back", screens::kSelect);
    Rig::press("back", screens::kHome);
}

/// From home and back.
void browseGallery() {
    Rig::press("gallery", screens::kGallery);
    // Takes the last car in the saved list, which must not be empty; measureFlow fills the gallery
    // beforehand.
    sim::tapOn("replay " + car::SavedCars().list().back().name);
    sim::waitMs(2 * kLookMs);
    sim::tapOn("ui7-icon-x.png");
    lookAndTurnPage();
    Rig::press("back", screens::kHome);
}

// From home and back, settling the sharing both before the page is turned and after.
void browseSharedCars() {
    Rig::press("sharing", screens::kWebview);
    sharing::settle();
    lookAndTurnPage();
    sharing::settle();
    Rig::press("back", screens::kHome);
}

/// From home to level select.
void editFromGallery(const car::CarFolder& car) {
    Rig::press("gallery", screens::kGallery);
    sim::tapOn("car " + car.name());
    sim::waitMs(kLookMs);
    Rig::press("ui2-editor.png", screens::kDraw);
    play::openPalette();
    play::pullPiece(play::cardNames().front(), screen().center());
    play::stepOn();
    saveCar();
}

void driveCourseGame(const car::CarFolder& car) {
    // Goes straight to the game's screen instead of pressing through the menus, and stays there
    // afterwards.
    ui::gotoScene(screens::game({.courseName = "car", .levelID = 1, .rolePathName = car.name()}));
    Rig::waitForScreen(screens::kGame);
    sim::down(play::pedal(1));
    sim::waitMs(4 * kLookMs);
    sim::up(play::pedal(1));
}

/// Enters every level, and gives the time of each press of "go".
std::vector<double> startEveryLevel(const car::CarFolder& car) {
    // Levels count from 1. Those that need no building are passed over, so there may be fewer
    // times than levels.
    std::vector<double> goMs;
    for (int level = 1; level <= std::ssize(APP().config.game.levelSetting); ++level) {
        play::enterLevel(level, car.path.name);
        if (play::level().doNotNeedToBuild()) continue;
        // The tap and one more frame are metered, and the slower of the frames is kept, not their
        // sum.
        const Frames press = framesOf([] {
            sim::tapOn("go");
            sim::runFrames(1);
        });
        // Without this check, a press that started nothing would pass for a fast one.
        require(play::level().mode() == track::BuildManager::Mode::Running, "level {} did not start", level);
        goMs.push_back(highest(press, &Frame::wholeMs));
        sim::waitMs(kLookMs / 3);
    }
    return goMs;
}

}  // namespace

void measureFlow() {
    Rig rig;
    const StockedService service;
    rig.launch({.service = service.settings()});
    // The splash is drawn in full, as it is at a real start, where it pays for the first shaders.
    framesOf([] { require(sim::waitUntil([] { return sim::findLeaf("logo").has_value(); }), "there is no splash"); });
    // Set up only once the logo is there, so the frames before it stay out of the tally. The tally
    // comes before the meter, whose callback refers to it.
    Tally tally;
    const FrameMeter meter([&tally](const Frame& frame) { tally.note(frame); }, kStride);

    Rig::waitForScreen(screens::kHome);
    fillGallery(rig.home, kGalleryCars);
    buildCourseCar();
    playFirstLevels();
    buildFreeCar();
    browseGallery();
    browseSharedCars();
    // Must come after the lighter builds and before the edit, or their workshop frames would be
    // mixed.
    tally.noteHeavyCarInWorkshop();
    editFromGallery(saveHeavyCar());
    const auto heavyCar = car::CarFolder::saved(car::SavedCars().list().back().name);
    driveCourseGame(heavyCar);
    const std::vector<double> goMs = startEveryLevel(heavyCar);

    tally.report();
    print({.name = "\"go\" in a level, heavy car",
           .value = highest(goMs),
           .target = kGoMs,
           .unit = "ms",
           .note = fmt::format("the slowest of {}", goMs.size())});
    // Read last, so that the peak covers the whole sitting.
    print({.name = "peak resident memory", .value = peakResidentMb(), .target = kResidentMb, .unit = "MB"});
}

}  // namespace tolvo::bench
