/*
 * Times one engine step plus the recording of its picture, for 2,000 sprites that share one sheet,
 * in an engine without a window. The sprites are set out once, and a frame listener moves them in
 * every step. The timed loop only records; real frames are drawn before and after it, and the last
 * one gives the number of draw calls.
 */
#include <benchmark/benchmark.h>

#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/texture/png.h"
#include "engine/time/clock.h"
#include "tests/engine/support/scratch_folder.h"

namespace tolvo {
namespace {

constexpr int kSprites = 2000;
constexpr int kFrames = 16;
constexpr int kFrameSide = 128;

ImageSheet sheetOfDiscs() {
    Bitmap bitmap(kFrames * kFrameSide, kFrameSide);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const double away = distance({1.0 * (x % kFrameSide), 1.0 * y}, {kFrameSide / 2.0, kFrameSide / 2.0});
            // The discs have a radius of 57.6 texels about the middle of each frame. Green rises
            // along the whole sheet, so the frames differ; the last column, 2047, gives 255, which
            // still fits a byte.
            if (away < kFrameSide * 0.45) bitmap.at(x, y) = {255, static_cast<std::uint8_t>(x / 8), 0, 255};
        }
    }
    const FilePath file{"sheet.png", BaseDir::Temporary};
    const Status written = files().write(file, encodePng(bitmap));
    require(static_cast<bool>(written), "{}", written.reason());
    return ImageSheet::grid(file, {kFrameSide, kFrameSide}, kFrames);
}

/// A step that moves, turns and animates every sprite, and all of drawing that comes before the driver.
void movingSprites(benchmark::State& state) {
    const ScratchFolder home;
    Engine engine({.folders = home.home(), .headless = true, .seed = 1, .audio = AudioOutput::Silent});
    const Bounds area = graphics().options().visibleArea;
    const ImageSheet sheet = sheetOfDiscs();
    Group& crowd = display::newGroup(stage());
    for (int i = 0; i < kSprites; ++i) {
        Sprite& sprite = display::newSprite(crowd, sheet, {{.time = 500}});
        sprite.setPosition(area.at(Vec2{0.1 + i % 50 / 62.0, 0.1 + i / 2500.0}));
        sprite.play();
    }
    gameClock().enterFrame.listen(crowd, [&crowd] {
        for (const auto& sprite : crowd.childList()) {
            sprite->rotate(3);
            // The step follows the heading just turned to, so each sprite goes round in a circle
            // instead of drifting away.
            sprite->translate(rotated({4, 0}, sprite->rotation()));
        }
    });
    // What is done only at a first drawing is paid for here, before the clock runs.
    graphics().drawFrame();

    const Size window = graphics().windowSize();
    for ([[maybe_unused]] const auto frame : state) {
        engine.step();
        graphics().renderer().record({.root = stage(), .area = area}, {0, 0, window.width, window.height});
    }
    graphics().drawFrame();
    state.counters["drawCalls"] = graphics().drawCalls();
    state.SetLabel("targets: under 1 ms, at most 3 draw calls");
}

BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvo
