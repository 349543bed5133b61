#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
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
    const char* name;
    void (*measure)();
};

constexpr Chapter kChapters[] = {
    {"frames", measureFrames},       {"flow", measureFlow},         {"launch", measureLaunch},
    {"gallery", measureGallery},     {"sprites", measureSprites},   {"rounds", measureRounds},
    {"minimised", measureMinimised}, {"painting", measurePainting}, {"canvases", measureCanvases},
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

/// The chapters print their own rows, each beside its target; this says what they ran on, and which of them failed.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool areAllMeasured = true;

    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        printHeader();
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) continue;
            printLine(fmt::format("\"{}\" {}", run.run_name.function_name, run.error_message));
            areAllMeasured = false;
        }
    }
};

bool runChapters() {
    for (const Chapter& chapter : kChapters) {
        benchmark::RegisterBenchmark(chapter.name, [&chapter](benchmark::State& state) {
            while (state.KeepRunning()) {
                if (!run(chapter)) state.SkipWithError("could not be measured");
            }
        })->Iterations(1);
    }
    TableReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && reporter.areAllMeasured;
}

}  // namespace
}  // namespace tolvo::bench

/// Prints each figure beside its target. A missed target is no failure of the program.
int main(int argc, char** argv) {
    using namespace tolvo::bench;
    // The targets are for Mesa's software renderer, and for a window that no desktop has shrunk.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    if (argc > 1 && std::string_view(argv[1]) == kSplashArgument) showSplash();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return runChapters() ? EXIT_SUCCESS : EXIT_FAILURE;
}
