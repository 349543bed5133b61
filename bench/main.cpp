#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/chapters.h"
#include "bench/support/report.h"
#include "engine/core/console.h"
#include "tests/engine/support/scratch_folder.h"

namespace tolvo::bench {
namespace {

struct Chapter {
    std::string_view name;
    void (*measure)();
};

constexpr Chapter kChapters[] = {
    {"frames", measureFrames},       {"flow", measureFlow},       {"launch", measureLaunch},
    {"gallery", measureGallery},     {"sprites", measureSprites}, {"rounds", measureRounds},
    {"minimised", measureMinimised},
};

/// False after an error, the game's unhandled ones included.
bool measure(const Chapter& chapter) {
    try {
        chapter.measure();
        return !testing::Test::HasFailure();
    } catch (const std::exception& error) {
        printLine(error.what());
        return false;
    }
}

/// In a process of its own, so that no chapter finds the memory or the warm caches of another. The game's log is
/// shown only after a failure.
bool run(const Chapter& chapter) {
    printChapter(chapter.name);
    const ScratchFolder folder;
    const std::string log = folder.path() + "/log";
    const pid_t child = fork();
    if (child == 0) {
        dup2(creat(log.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
        _exit(measure(chapter) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
    std::cerr << std::ifstream(log).rdbuf();
    return false;
}

bool runChapters(std::vector<std::string_view> names) {
    if (names.empty()) std::ranges::transform(kChapters, std::back_inserter(names), &Chapter::name);
    printHeader();
    bool areAllMeasured = true;
    for (const std::string_view name : names) {
        const auto* chapter = std::ranges::find(kChapters, name, &Chapter::name);
        if (chapter != std::end(kChapters) && run(*chapter)) continue;
        printLine(fmt::format("\"{}\" could not be measured", name));
        areAllMeasured = false;
    }
    return areAllMeasured;
}

}  // namespace
}  // namespace tolvo::bench

/// tolvo-bench [chapter]...: prints each figure beside its target. A missed target is no failure of the program.
int main(int argc, char** argv) {
    using namespace tolvo::bench;
    // The targets are for Mesa's software renderer, and for a window that no desktop has shrunk.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == kSplashArgument) showSplash();
    return runChapters(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
}
