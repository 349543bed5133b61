/*
 * Measures the frames of 2,000 sprites that share one sheet while all of them move, turn and
 * animate. The crowd is set up once and a frame listener drives it; the meter then collects 1,000
 * frames, from which come the own work and the highest number of draw calls.
 */
#include "bench/chapters.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/render/graphics.h"
#include "engine/texture/png.h"
#include "engine/time/clock.h"

namespace tolvo::bench {
namespace {

constexpr double kOwnWorkMs = 1;
constexpr double kDrawCalls = 3;

constexpr int kSprites = 2000;
constexpr int kSheetFrames = 16;
constexpr int kFrameSide = 128;
constexpr int kMeasuredFrames = 1000;
constexpr int kStride = 100;

ImageSheet sheetOfDiscs() {
    Bitmap bitmap(kSheetFrames * kFrameSide, kFrameSide);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The remainder gives the place within a frame. Column 1000 is column 104 of its
            // frame, 40 from the middle, so at half height it is painted, with a green of 125.
            const double away = distance({1.0 * (x % kFrameSide), 1.0 * y}, {kFrameSide / 2.0, kFrameSide / 2.0});
            if (away < kFrameSide * 0.45) bitmap.at(x, y) = {255, static_cast<std::uint8_t>(x / 8), 0, 255};
        }
    }
    const FilePath file{"sheet.png", BaseDir::Temporary};
    const Status written = files().write(file, encodePng(bitmap));
    require(static_cast<bool>(written), "{}", written.reason());
    return ImageSheet::grid(file, {kFrameSide, kFrameSide}, kSheetFrames);
}

/// Each sprite moves, turns and is animated in every frame, and stays in view.
void addCrowd() {
    const Bounds area = graphics().options().visibleArea;
    const ImageSheet sheet = sheetOfDiscs();
    Group& crowd = display::newGroup(stage());
    for (int i = 0; i < kSprites; ++i) {
        Sprite& sprite = display::newSprite(crowd, sheet, {{.time = 500}});
        // Fifty columns run from 0.1 to 0.89 of the width, while the height grows a little with
        // each sprite, from 0.1 to just under 0.9. The margin leaves room for the circles that
        // they move in.
        sprite.setPosition(area.at(Vec2{0.1 + i % 50 / 62.0, 0.1 + i / 2500.0}));
        sprite.play();
    }
    gameClock().enterFrame.listen(crowd, [&crowd] {
        for (const auto& sprite : crowd.childList()) {
            sprite->rotate(3);
            sprite->translate(rotated({4, 0}, sprite->rotation()));
        }
    });
}

}  // namespace

void measureSprites() {
    const Rig rig;
    addCrowd();
    graphics().drawFrame();
    // Rasterising all 1,000 frames would take long and add nothing to own work, so one in a
    // hundred is: frames 0, 100 and so on to 900, besides those that open or reveal a screen.
    const Frames frames = framesOf([] { sim::runFrames(kMeasuredFrames); }, kStride);
    print({.name = "2,000 sprites: own work, 99th percentile",
           .value = percentile(frames, 99, &Frame::ownMs),
           .target = kOwnWorkMs,
           .unit = "ms",
           .decimals = 2,
           .note = fmt::format("median {:.2f}", median(frames, &Frame::ownMs))});
    // The meter fills in the draw calls of frames that were only recorded too, so the highest is
    // taken over all of them.
    print({.name = "2,000 sprites: draw calls", .value = highest(frames, &Frame::drawCalls), .target = kDrawCalls});
}

}  // namespace tolvo::bench
