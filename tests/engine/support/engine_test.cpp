#include "tests/engine/support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/core/event_loop.h"
#include "engine/render/graphics.h"
#include "engine/texture/png.h"

namespace tolvo {

EngineOptions testEngineOptions(const std::string& home) {
    return {.folders = Folders::under(home), .headless = true, .seed = 1, .audio = AudioOutput::Silent};
}

EngineTest::EngineTest(const std::function<void(EngineOptions&)>& adjust) : options(testEngineOptions(home.path())) {
    if (adjust) adjust(options);
    engine_ = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
    EXPECT_EQ(eventLoop().errorCount(), expectedErrors_) << "unhandled errors; the log above names them";
}

void EngineTest::restartEngine() {
    EXPECT_EQ(eventLoop().errorCount(), std::exchange(expectedErrors_, 0));
    engine_.reset();
    options.seed = options.seed.value_or(0) + 1;
    engine_ = std::make_unique<Engine>(options);
}

namespace {

std::string screenshotPath(std::string_view name) {
    const std::string folder = Folders::standard().resources + "/screenshots";
    std::filesystem::create_directories(folder);
    return fmt::format("{}/{}.png", folder, name);
}

}  // namespace

void saveScreenshot(std::string_view name) {
    const Status saved = graphics().saveScreenshot(screenshotPath(name));
    EXPECT_TRUE(saved) << saved.reason();
}

void savePicture(std::string_view name, const Bitmap& picture) {
    EXPECT_TRUE(std::ofstream(screenshotPath(name), std::ios::binary) << encodePng(picture));
}

void PrintTo(const Vec2& value, std::ostream* out) {
    *out << fmt::format("({}, {})", value.x, value.y);
}

void PrintTo(const Bounds& value, std::ostream* out) {
    *out << fmt::format("[{}, {} to {}, {}]", value.xMin, value.yMin, value.xMax, value.yMax);
}

void PrintTo(const EngineCounts& value, std::ostream* out) {
    *out << fmt::format("{} objects, {} bodies, {} timers, {} transitions, {} listeners", value.objects, value.bodies,
                        value.timers, value.transitions, value.listeners);
}

}  // namespace tolvo
