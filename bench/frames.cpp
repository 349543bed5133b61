#include <cstdlib>

#include "bench/chapters.h"
#include "bench/support/cars.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "devtools/menus/test_scene_info.h"
#include "engine/core/profile.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/display_tree.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_play.h"
#include "track/weather/rain.h"
#include "ui/screens/scene_helper.h"
#include "ui/screens/scene_info.h"
#include "workshop/course/ghost.h"

namespace tolvo::bench {
namespace {

constexpr double kOwnWorkMs = 1;
constexpr int kDrawCalls = 60;
constexpr int kDrawCallsInWorkshop = 120;

constexpr int kFramesPerCase = 1000;
/// A tray piece carried over a course's sheet may cost this many times a palette brick carried over the heavy car.
constexpr double kTrayAgainstPalette = 2;
constexpr int kSurveyStride = 30;
constexpr const char* kSmallCar = "51";

/// A still screen: what it may cost, the frames in which it comes to rest, and those in which it is watched.
constexpr double kStillMsPerSecond = 20;
constexpr int kSettlingFrames = 180;
constexpr int kStillFrames = 300;

/// The yardstick is taken anew after each case, so that both meet the machine in the same mood.
void report(std::string_view name, const Frames& frames, int drawCallTarget, const std::string& note) {
    const Frames layers = yardstick();
    print({.name = fmt::format("{}: whole frame, 99th percentile", name),
           .value = percentile(frames, 99, &Frame::wholeMs),
           .target = median(layers, &Frame::wholeMs),
           .unit = "ms",
           .decimals = 1,
           .note = fmt::format("median {:.1f}; the longest {:.1f}", median(frames, &Frame::wholeMs),
                               highest(frames, &Frame::wholeMs))});
    print({.name = fmt::format("{}: processor time a frame", name),
           .value = median(frames, &Frame::cpuMs),
           .target = median(layers, &Frame::cpuMs),
           .unit = "ms",
           .decimals = 1,
           .note = fmt::format("the median; 99th percentile {:.1f}, the longest {:.1f}",
                               percentile(frames, 99, &Frame::cpuMs), highest(frames, &Frame::cpuMs))});
    print({.name = fmt::format("{}: own work, 99th percentile", name),
           .value = percentile(frames, 99, &Frame::ownMs),
           .target = kOwnWorkMs,
           .unit = "ms",
           .decimals = 2,
           .note = fmt::format("median {:.2f}; the solver's 99th percentile {:.2f}", median(frames, &Frame::ownMs),
                               percentile(frames, 99, &Frame::solverMs))});
    print({.name = fmt::format("{}: draw calls", name),
           .value = highest(frames, &Frame::drawCalls),
           .target = static_cast<double>(drawCallTarget),
           .note = fmt::format("{} frames{}", frames.size(), note)});
}

/// Lets the screen come to rest, and watches it. Its first picture shows what the frames before it changed; then no
/// other should be made, and the game should use next to no processor time.
void reportStill(std::string_view name) {
    sim::runFrames(kSettlingFrames);
    Frames frames = framesOf([] { sim::runFrames(kStillFrames); });
    frames.erase(frames.begin());
    double cpuMs = 0;
    for (const Frame& frame : frames) cpuMs += frame.cpuMs;
    print({.name = fmt::format("{}: pictures after the first", name),
           .value = static_cast<double>(std::ranges::count_if(frames, &Frame::isShown)),
           .note = fmt::format("in {} frames", frames.size())});
    print({.name = fmt::format("{}: processor time a second", name),
           .value = cpuMs / (frames.size() * kFrameSeconds),
           .target = kStillMsPerSecond,
           .unit = "ms",
           .decimals = 1,
           .note = fmt::format("2 % of one core; the longest frame {:.2f} ms", highest(frames, &Frame::cpuMs))});
}

/// Shows the screen's first frame, which is a figure of the flow's.
void drawFirstFrame() {
    graphics().drawFrame();
}

Frames watchHome() {
    drawFirstFrame();
    return framesOf([] { sim::runFrames(kFramesPerCase); });
}

/// Pulls out a brick, and carries it round and round over the car.
Frames dragInWorkshop(const car::CarFolder& car) {
    constexpr Vec2 kRadius{700, 0};
    constexpr double kDegreesPerFrame = 3;
    ui::gotoScene(workshopWith(car));
    Rig::waitForScreen(ui::scene_info::kDraw);
    play::openPalette();
    const Vec2 middle = play::bench().buildGroup->contentBounds().center();
    play::holdNewPiece(play::cardNames().front(), middle);
    drawFirstFrame();
    Frames frames = framesOf([&] {
        for (int frame = 0; frame < kFramesPerCase; ++frame) {
            sim::moveTo(middle + rotated(kRadius, frame * kDegreesPerFrame));
        }
    });
    sim::cancel();
    return frames;
}

/// Pulls a course car's wheel out of the tray, and carries it over the sheet from twin to twin and back, a few units
/// at a frame as a hand does, with the twin's outline flashing.
Frames carryTrayPiece() {
    constexpr int kFramesBetweenTwins = 15;
    ui::gotoScene(ui::scene_info::draw(1, kSmallCar));
    Rig::waitForScreen(ui::scene_info::kDraw);
    play::openPalette();
    const workshop::Ghost* wheel = nullptr;
    std::vector<Vec2> twins;
    Bounds car = Bounds::none();
    for (const workshop::Ghost* ghost : play::coursePage().ghosts()) {
        twins.push_back(ghost->piece.contentBounds().center());
        car.include(twins.back());
        if (ghost->piece.isWheel()) wheel = ghost;
    }
    require(wheel != nullptr, "the course has no wheel");
    const Vec2 sheet = car.center();
    play::holdNewPiece(wheel->piece.name, sheet);
    drawFirstFrame();
    Frames frames = framesOf([&] {
        Vec2 from = sheet;
        for (int frame = 0; frame < kFramesPerCase;) {
            const Vec2 to = twins[(frame / kFramesBetweenTwins) % twins.size()];
            for (int step = 1; step <= kFramesBetweenTwins; ++step, ++frame) {
                sim::moveTo(from + (to - from) * (static_cast<double>(step) / kFramesBetweenTwins));
            }
            from = to;
        }
    });
    sim::cancel();
    return frames;
}

/// The window's size is read every few frames, as the window's events may not say that it changed: what those reads
/// take of the game's thread in a second, against what a still screen may spend.
void measureSizeRead() {
    constexpr int kReads = 100'000;
    constexpr double kShareOfStill = 0.01;
    const double start = threadCpuMs();
    for (int read = 0; read < kReads; ++read) graphics().readWindowSize();
    const double eachMs = (threadCpuMs() - start) / kReads;
    const double readsPerSecond = 1 / (kFrameSeconds * Graphics::kFramesBetweenSizeReads);
    print({.name = "reading the window's size, a second",
           .value = eachMs * readsPerSecond,
           .target = kShareOfStill * kStillMsPerSecond,
           .unit = "ms",
           .decimals = 4,
           .note = fmt::format("{:.2f} us a read, {:.0f} reads a second; 1 % of a still screen's", eachMs * 1000,
                               readsPerSecond)});
}

struct Drive {
    /// From the frame after "go" to the run's end.
    Frames frames;
    play::Run run;
};

/// Plays a level by its solution, in rain.
Drive driveInRain(int level, const std::string& dataPath, int stride) {
    play::enterLevel(level, dataPath);
    drawFirstFrame();
    Drive drive;
    bool isUnderWay = false;
    Handle<track::Rain> addedRain;
    const FrameMeter meter(
        [&](const Frame& frame) {
            if (isUnderWay) drive.frames.push_back(frame);
            isUnderWay = play::level().mode() == track::BuildManager::Mode::Running;
            if (isUnderWay && !findChild(stage(), "rain")) addedRain = stage().add<track::Rain>();
        },
        stride);
    drive.run = play::playSolution(play::solutionOf(level));
    removeObject(addedRain);
    return drive;
}

/// Drives a small car through every level, and gives the one whose frames take the most processor time.
int findBusiestLevel() {
    struct Survey {
        int level = 0;
        double cpuMs = 0;
        double drawCalls = 0;
    };

    const std::string car = play::plantCourseCar(kSmallCar);
    std::vector<Survey> surveys;
    for (int level = 1; level <= std::ssize(APP().config.game.levelSetting); ++level) {
        Frames frames = driveInRain(level, car, kSurveyStride).frames;
        const double drawCalls = highest(frames, &Frame::drawCalls);
        std::erase_if(frames, [](const Frame& frame) { return !frame.isRasterised; });
        surveys.push_back({level, percentile(frames, 75, &Frame::cpuMs), drawCalls});
    }

    const Survey most = std::ranges::max(surveys, {}, &Survey::drawCalls);
    print({.name = "every level, driven through: draw calls",
           .value = most.drawCalls,
           .target = kDrawCalls,
           .note = fmt::format("level {} of {}", most.level, surveys.size())});
    return std::ranges::max(surveys, {}, &Survey::cpuMs).level;
}

/// TOLVO_BENCH_LEVEL holds the heavy case to one level, so that two runs can be set side by side.
void measureHeavyCase(const car::CarFolder& car) {
    const char* chosen = std::getenv("TOLVO_BENCH_LEVEL");
    const int busiest = findBusiestLevel();
    const int level = chosen ? std::atoi(chosen) : busiest;
    play::enterLevel(level, car.path.name);
    reportStill("still level");
    Frames frames;
    play::Run run;
    while (frames.size() < kFramesPerCase) {
        const Drive drive = driveInRain(level, car.path.name, 1);
        frames.insert(frames.end(), drive.frames.begin(), drive.frames.end());
        run = drive.run;
    }
    report("heavy case", frames, kDrawCalls, fmt::format(" of level {}: {}", level, testing::PrintToString(run)));
    reportStill("waiting popup");
}

/// The water experiment, plucked in the middle and let ring out, again and again: every frame moves each of its
/// columns.
Frames ringWater() {
    constexpr double kPluckDepth = 300;
    constexpr int kFramesHeld = 10;
    constexpr int kFramesRinging = 190;
    ui::gotoScene(devtools::test_scene_info::water({}));
    Rig::waitForScreen(devtools::test_scene_info::kWater);
    const Vec2 surface{screen().CX, screen().CY + 0.15 * screen().RH};
    drawFirstFrame();
    return framesOf([&] {
        for (int played = 0; played < kFramesPerCase; played += kFramesHeld + kFramesRinging) {
            sim::down(surface);
            sim::slide(surface, surface + Vec2{0, kPluckDepth}, kFramesHeld);
            sim::up(surface + Vec2{0, kPluckDepth});
            sim::runFrames(kFramesRinging);
        }
    });
}

}  // namespace

void measureFrames() {
    Rig rig;
    rig.start();
    const car::CarFolder heavyCar = saveHeavyCar();
    report("home", watchHome(), kDrawCalls, "");
    const Frames palette = dragInWorkshop(heavyCar);
    report("workshop", palette, kDrawCallsInWorkshop, ", dragging over the heavy car");
    reportStill("still workshop");
    const Frames tray = carryTrayPiece();
    report("tray piece", tray, kDrawCallsInWorkshop, ", a course car's wheel carried over its sheet and twins");
    print({.name = "tray piece: processor time against the palette's",
           .value = median(tray, &Frame::cpuMs) / median(palette, &Frame::cpuMs),
           .target = kTrayAgainstPalette,
           .unit = "x",
           .decimals = 2,
           .note = fmt::format("the medians, {:.2f} ms against {:.2f}", median(tray, &Frame::cpuMs),
                               median(palette, &Frame::cpuMs))});
    measureSizeRead();
    report("water experiment", ringWater(), kDrawCalls, ", plucked and ringing");
    measureHeavyCase(heavyCar);
}

}  // namespace tolvo::bench
