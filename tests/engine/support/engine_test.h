#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/texture/bitmap.h"
#include "tests/engine/support/scratch_folder.h"
#include "tools/simulator/driver.h"

namespace tolvo {

/// A headless desktop with a fixed seed and no sound, whose folders lie under `home`. The variable TOLVO_TEST_DEVICE
/// names another device for a whole run, as `useDevice` takes it.
EngineOptions testEngineOptions(const std::string& home);

/// A device by its profile's name, or a desktop of another shape, such as "desktop_16x9", whose window has the
/// screen's shape, as the simulator makes them: "android" loses its canvases' pixels while the game is away. Throws for
/// any other name.
void useDevice(EngineOptions& options, std::string_view name);

/// A test with a running engine in a home of its own. It fails if an error went unhandled that it did not
/// announce with `expectErrors`. Play it with the functions of tools/simulator/driver.h.
class EngineTest : public testing::Test {
protected:
    /// `adjust` may change the options first: the device, the sound output, the resources.
    explicit EngineTest(const std::function<void(EngineOptions&)>& adjust = {});
    ~EngineTest() override;

    void expectErrors(int count) { expectedErrors_ += count; }
    /// Ends the engine and starts another from `options`, in the same home and with the next seed.
    void restartEngine();

    ScratchFolder home;
    EngineOptions options;

private:
    std::unique_ptr<Engine> engine_;
    int expectedErrors_ = 0;
};

/// Saves a picture of the window as "screenshots/<name>.png" in the build folder, for a person to look at.
void saveScreenshot(std::string_view name);
void savePicture(std::string_view name, const Bitmap& picture);

void PrintTo(const Vec2& value, std::ostream* out);
void PrintTo(const Bounds& value, std::ostream* out);
void PrintTo(const EngineCounts& value, std::ostream* out);

}  // namespace tolvo
