// What libFuzzer calls. A fuzzer keeps "corpus" and "home" in the folder that it is started in.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sanitizer/common_interface_defs.h>

#include "car/catalogue/lock_table.h"
#include "engine/core/event_loop.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/global_init.h"
#include "foundation/helpers/display_tree.h"
#include "fuzz/support/target.h"
#include "level_doc/runtime.h"
#include "ui/toolkit.h"

namespace tolvo::fuzz {
namespace {

struct Services {
    Engine engine{{.folders = Folders::under("home"), .headless = true, .seed = 1, .audio = AudioOutput::Silent}};
    ScreenService screen;
    Foundation foundation;
    car::LockTable lockTable;
    ui::Toolkit toolkit;
    level_doc::Runtime levelDocuments;
};

std::vector<std::string> tolerated;

void onUnhandledError(const UnhandledError& error) {
    if (std::ranges::any_of(tolerated, [&](const auto& text) { return error.message.find(text) != text.npos; })) return;
    // Past the console, which `make fuzz` closes.
    __sanitizer_report_error_summary(error.message.c_str());
    std::abort();
}

void startServices() {
    // They last as long as the process.
    [[maybe_unused]] static const Services* const services = new Services;
    APP().init();
    eventLoop().unhandledError.listen(stage(), onUnhandledError);
}

void seedCorpus() {
    std::filesystem::create_directory("corpus");
    int number = 0;
    for (const std::string& seed : seeds()) std::ofstream(fmt::format("corpus/seed-{}", ++number)) << seed;
}

void cleanUp() {
    clearChildren(stage());
    physics().stop();
    engine().step();
}

}  // namespace

void tolerate(std::string text) {
    tolerated.push_back(std::move(text));
}

}  // namespace tolvo::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tolvo::fuzz::startServices();
    tolvo::fuzz::seedCorpus();
    tolvo::fuzz::cleanUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tolvo::guarded([&] { tolvo::fuzz::run({data, size}); });
    tolvo::fuzz::cleanUp();
    return 0;
}

/// In place of the system's: nothing here has to outlast a power cut, and waiting for the disk would take most of
/// the time.
extern "C" int fsync(int) {
    return 0;
}
