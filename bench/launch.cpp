#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "app/game.h"
#include "bench/chapters.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "engine/engine.h"
#include "engine/loop/main_loop.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "tests/engine/support/scratch_folder.h"

namespace tolvo::bench {
namespace {

constexpr double kLaunchMs = 250;
constexpr int kLaunches = 9;

/// From before the process is made until it tells the time at which its splash was drawn.
double launchMs() {
    const double start = wallMs();
    FILE* child = popen(fmt::format("exec /proc/{}/exe {}", getpid(), kSplashArgument).c_str(), "r");
    require(child != nullptr, "the game cannot be launched");
    double drawn = 0;
    const bool hasTold = std::fscanf(child, "%lf", &drawn) == 1;
    require(pclose(child) == 0 && hasTold, "the game showed no splash");
    return drawn - start;
}

}  // namespace

void showSplash() {
    const Engine engine({.folders = Folders::standard()});
    const app::Game game({.service = ServiceSettings::fromResources()});
    Owner watcher;
    // Nothing is drawn before the splash.
    gameClock().enterFrame.listen(watcher, [] {
        if (graphics().drawCalls() == 0) return;
        graphics().renderer().finish();
        fmt::print("{}\n", wallMs());
        _exit(EXIT_SUCCESS);
    });
    runMainLoop();
}

void measureLaunch() {
    // Mesa keeps its compiled shaders among the caches, so the first launch is that of a new machine.
    const ScratchFolder home;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) setenv(folder, home.path().c_str(), 1);
    std::vector<double> launches(kLaunches);
    std::ranges::generate(launches, launchMs);
    print({.name = "launch to the splash",
           .value = median(launches),
           .target = kLaunchMs,
           .unit = "ms",
           .note = fmt::format("the median of {}; the very first took {:.0f}", kLaunches, launches.front())});
}

}  // namespace tolvo::bench
