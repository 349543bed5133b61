#include <numbers>

#include "bench/chapters.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "foundation/config/screen_metrics.h"
#include "painting/brush_presets.h"
#include "painting/dual_render_texture.h"
#include "painting/render_texture_canvas.h"
#include "painting/test_canvas.h"

namespace tolvo::bench {
namespace {

using namespace painting;

constexpr double kOwnWorkMs = 2;
constexpr int kStrokeFrames = 120;
constexpr int kRounds = 5;

/// The presets that stamp the most, or the largest, stamps along a line.
constexpr std::string_view kHeavyPresets[] = {"brush_3lines", "brush08", "brush11"};

struct Kind {
    std::string_view name;
    BaseCanvas& (*make)(Size size, const BaseBrush& brush);
};

const Kind kKinds[] = {
    {"snapshot canvas",
     [](Size size, const BaseBrush& brush) -> BaseCanvas& { return stage().add<BaseCanvas>(size, brush); }},
    {"texture canvas",
     [](Size size, const BaseBrush& brush) -> BaseCanvas& { return stage().add<RenderTextureCanvas>(size, brush); }},
    {"stroke canvas",
     [](Size size, const BaseBrush& brush) -> BaseCanvas& { return stage().add<TestCanvas>(size, brush); }},
    {"masked canvas",
     [](Size size, const BaseBrush& brush) -> BaseCanvas& {
         MaskedCanvas& canvas = stage().add<MaskedCanvas>(size, brush);
         canvas.setView(display::newImageRect(canvas, canvas.texturePtr(), size));
         canvas.setStandInView(display::newImageRect(canvas, canvas.standInTexturePtr(), size));
         canvas.setShape([](Vec2) { return true; });
         return canvas;
     }},
    {"colouring canvas",
     [](Size size, const BaseBrush& brush) -> BaseCanvas& {
         return stage().add<DualRenderTexture>(size, brush, Material{{"assets/images/brushes/color.png"}, size},
                                               [](Vec2) { return true; });
     }},
};

/// A finger that loops over the whole screen, two seconds a loop.
Frames strokeAcross(const Kind& kind, std::string_view preset, int frameCount) {
    BaseBrush brush;
    brush.loadPreset(brushes::preset(preset).value());
    brush.setColor("#3569d6ff");
    BaseCanvas& canvas = kind.make(screen().size(), brush);
    canvas.setPosition(screen().center());
    // Its textures are made as the screen that has it opens.
    graphics().drawFrame();
    const Vec2 reach{screen().size().width * 0.35, screen().size().height * 0.3};
    const auto along = [&](int frame) {
        const double turn = 2 * std::numbers::pi * frame / kStrokeFrames;
        return screen().center() + Vec2{reach.x * std::sin(2 * turn), reach.y * std::sin(3 * turn)};
    };
    sim::down(along(0));
    Frames frames = framesOf([&] {
        for (int frame = 1; frame <= frameCount; ++frame) sim::moveTo(along(frame));
        sim::up(along(frameCount));
        sim::runFrames(1);
    });
    canvas.removeSelf();
    sim::runFrames(1);
    return frames;
}

void report(std::string_view name, const Frames& frames) {
    const Frames layers = yardstick();
    print({.name = fmt::format("{}: whole frame, 99th percentile", name),
           .value = percentile(frames, 99, &Frame::wholeMs),
           .target = median(layers, &Frame::wholeMs),
           .unit = "ms",
           .decimals = 1,
           .note = fmt::format("median {:.1f}; the longest {:.1f}, cpu {:.1f}", median(frames, &Frame::wholeMs),
                               highest(frames, &Frame::wholeMs), highest(frames, &Frame::cpuMs))});
    print({.name = fmt::format("{}: own work, 99th percentile", name),
           .value = percentile(frames, 99, &Frame::ownMs),
           .target = kOwnWorkMs,
           .unit = "ms",
           .decimals = 2,
           .note = fmt::format("median {:.2f}; {} frames", median(frames, &Frame::ownMs), frames.size())});
}

}  // namespace

void measureCanvases() {
    Rig rig;
    rig.start();
    scenes().clear();
    // Each kind's first stroke loads the stamps' pictures and readies the drawing programs, as a screen would.
    for (const Kind& kind : kKinds) {
        for (const std::string_view preset : kHeavyPresets) strokeAcross(kind, preset, 2);
    }
    std::vector<Frames> firstRound;
    std::size_t firstTextureBytes = 0;
    double firstHeapMb = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const Kind& kind : kKinds) {
            Frames frames;
            for (const std::string_view preset : kHeavyPresets) {
                const Frames stroke = strokeAcross(kind, preset, kStrokeFrames);
                frames.insert(frames.end(), stroke.begin(), stroke.end());
            }
            if (round == 0) firstRound.push_back(std::move(frames));
        }
        if (round == 0) {
            firstTextureBytes = graphics().textureBytes();
            firstHeapMb = heapInUseMb();
        }
    }
    const std::size_t lastTextureBytes = graphics().textureBytes();
    const double lastHeapMb = heapInUseMb();
    for (std::size_t kind = 0; kind < std::size(kKinds); ++kind) report(kKinds[kind].name, firstRound[kind]);
    print({.name = "change in texture bytes",
           .value = std::abs(static_cast<double>(lastTextureBytes) - static_cast<double>(firstTextureBytes)),
           .note = fmt::format("{} after round 1, {} after round {}", firstTextureBytes, lastTextureBytes, kRounds)});
    print({.name = "growth of memory in use",
           .value = (lastHeapMb / firstHeapMb - 1) * 100,
           .target = 5,
           .unit = "%",
           .decimals = 1,
           .note = fmt::format("{:.1f} MB to {:.1f}", firstHeapMb, lastHeapMb)});
}

}  // namespace tolvo::bench
