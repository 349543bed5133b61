/*
 * Plays the same tour of screens 200 times and compares what remains after the first round with
 * what remains after the last. The first round is the baseline, so whatever is loaded once and
 * kept does not count as growth. Counts and texture bytes are printed as plain differences, the
 * two memory figures as percentages with a target.
 */
#include "bench/chapters.h"
#include "bench/support/cars.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "bench/support/service.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "tests/journeys/support/track_play.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::bench {
namespace {

namespace screens = ui::scene_info;

constexpr int kRounds = 200;
constexpr double kGrowthPercent = 5;

constexpr int kGalleryCars = 12;
constexpr const char* kPoliceCar = "40";
constexpr int kLevelToBuild = 2;
constexpr double kStayMs = 1000;

/// What a round leaves behind.
struct Remains {
    // The initialisers read the gauges, so making a Remains is the measurement itself. A round
    // takes it with its final return, when its last screen has settled.
    EngineCounts counts = engine().counts();
    std::size_t textureBytes = graphics().textureBytes();
    double memoryMb = residentMb();
    double heapMb = heapInUseMb();
};

void stayAndDraw() {
    sim::waitMs(kStayMs);
    sharing::settle();
    graphics().drawFrame();
    // Waiting for the renderer leaves none of its work pending when the gauges are read.
    graphics().renderer().finish();
}

void visit(const ui::SceneDescriptor& screen) {
    ui::gotoScene(screen);
    // The stay begins only when the screen has arrived, so a slow change of screens does not
    // shorten it.
    Rig::waitForScreen(screen.name);
    stayAndDraw();
}

/// It ends on a screen where nothing is left to chance.
Remains playRound(const car::CarFolder& car) {
    visit(screens::home());
    visit(screens::select());
    visit(screens::draw(1, kPoliceCar));
    visit(workshopWith(car));
    play::enterLevel(kLevelToBuild, car.path.name);
    sim::tapOn("go");
    stayAndDraw();
    visit(screens::game({.courseName = "car", .levelID = 1, .rolePathName = car.name()}));
    visit(screens::gallery());
    visit(screens::webview());
    visit(screens::level_select(1, car.path.name));
    return {};
}

void printChange(std::string_view what, double first, double last) {
    print({.name = fmt::format("change in {}", what),
           .value = std::abs(last - first),
           .note = fmt::format("{} after round 1, {} after round {}", first, last, kRounds)});
}

void printGrowth(std::string_view what, double firstMb, double lastMb) {
    print({.name = fmt::format("growth of {}", what),
           .value = (lastMb / firstMb - 1) * 100,
           .target = kGrowthPercent,
           .unit = "%",
           .decimals = 1,
           .note = fmt::format("{:.1f} MB to {:.1f}", firstMb, lastMb)});
}

}  // namespace

void measureRounds() {
    Rig rig;
    const StockedService service;
    rig.start({.service = service.settings()});
    fillGallery(rig.home, kGalleryCars);
    const car::CarFolder car = car::CarFolder::fromDataPath(play::plantCourseCar(kPoliceCar)).value();

    const Remains first = playRound(car);
    Remains last;
    // Round 1 has been played above, so this adds 199 and the total is 200.
    for (int round = 1; round < kRounds; ++round) last = playRound(car);

    printChange("objects", first.counts.objects, last.counts.objects);
    printChange("timers and tweens", first.counts.timers + first.counts.transitions,
                last.counts.timers + last.counts.transitions);
    printChange("listeners", first.counts.listeners, last.counts.listeners);
    printChange("texture bytes", static_cast<double>(first.textureBytes), static_cast<double>(last.textureBytes));
    printGrowth("memory in use", first.heapMb, last.heapMb);
    printGrowth("resident memory", first.memoryMb, last.memoryMb);
}

}  // namespace tolvo::bench
