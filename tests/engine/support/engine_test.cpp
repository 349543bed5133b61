/*
 * Starts and stops the engine around each test and offers helpers for devices, pictures and
 * failure messages. Options are put together first, from a home folder, an optional device and the
 * test's own changes, and only then is an engine built from them. Ending or restarting it compares
 * the count of unhandled errors with the number the test announced.
 */
#include "tests/engine/support/engine_test.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/event_loop.h"
#include "engine/render/graphics.h"
#include "engine/texture/png.h"

namespace tolvo {

EngineOptions testEngineOptions(const std::string& home) {
    EngineOptions options{.folders = Folders::under(home), .headless = true, .seed = 1, .audio = AudioOutput::Silent};
    // The variable lets the same tests run as another device; a name that is unknown stops them
    // with an error.
    if (const char* device = std::getenv("TOLVO_TEST_DEVICE")) useDevice(options, device);
    return options;
}

// Takes a device's name, or "desktop_" followed by a shape such as "desktop_1600x1000". Both the
// device and the window's size are replaced in `options`, so it must run before the engine is
// built.
void useDevice(EngineOptions& options, std::string_view name) {
    constexpr std::string_view kShapedDesktop = "desktop_";
    if (!name.starts_with(kShapedDesktop)) {
        const std::optional<DeviceInfo> profile = deviceProfile(name);
        require(profile.has_value(), "there is no device \"{}\"", name);
        options.device = *profile;
        // Android loses the game's textures while it is away.
        options.dropCanvasPixelsAtSuspend = name == "android";
        // The game fills a device's screen, so its window has the screen's shape, with the long side it had.
        const Size& screen = options.device.pixels;
        // Long side goes to long side: a window of 480 by 320 and a screen of 1000 by 2000 give
        // 480 / 2000 = 0.24, hence a window of 240 by 480.
        const double scale =
            std::max(options.windowSize.width, options.windowSize.height) / std::max(screen.width, screen.height);
        options.windowSize = {std::round(screen.width * scale), std::round(screen.height * scale)};
        return;
    }
    const std::string_view shape = name.substr(kShapedDesktop.size());
    int width = 0;
    int height = 0;
    const auto [x, afterWidth] = std::from_chars(shape.begin(), shape.end(), width);
    // The end must be ruled out before `*x` is read, so the order of the conditions matters.
    // `from_chars` accepts a minus sign, hence the checks for more than zero.
    const bool isShape = afterWidth == std::errc{} && x != shape.end() && *x == 'x' &&
                         std::from_chars(x + 1, shape.end(), height).ec == std::errc{} && width > 0 && height > 0;
    require(isShape, "\"{}\" is no shape", shape);
    options.device = DeviceInfo{};
    options.device.pixels = desktopScreenOf({static_cast<double>(width), static_cast<double>(height)});
    const Size& screen = options.device.pixels;
    // The height stays and the width follows the shape: a screen of 1600 by 1000 with a window 500
    // high gives a width of 800.
    options.windowSize = {std::round(options.windowSize.height * screen.width / screen.height),
                          options.windowSize.height};
}

// `adjust` may be empty; if given, it runs before the engine is built, so its changes take effect.
EngineTest::EngineTest(const std::function<void(EngineOptions&)>& adjust) : options(testEngineOptions(home.path())) {
    if (adjust) adjust(options);
    engine_ = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
    // The engine is still alive in this body, so its event loop can be asked.
    EXPECT_EQ(eventLoop().errorCount(), expectedErrors_) << "unhandled errors; the log above names them";
}

void EngineTest::restartEngine() {
    EXPECT_EQ(eventLoop().errorCount(), std::exchange(expectedErrors_, 0));
    // The old engine has to end first; assigning the new one directly would build it while the old
    // one still ran.
    engine_.reset();
    // Each restart gets another seed, 1 then 2, and a missing one counts as 0.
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
    // A file that cannot be opened or written leaves the stream in a failed state, which fails the
    // test.
    EXPECT_TRUE(std::ofstream(screenshotPath(name), std::ios::binary) << encodePng(picture));
}

// GoogleTest finds these overloads through the namespace of the type, so they must stay in
// `tolvo`.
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
