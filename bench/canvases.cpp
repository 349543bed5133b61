#include <numbers>

#include "bench/chapters.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "foundation/config/screen_metrics.h"
#include "painting/brush_presets.h"
#include "tests/painting/support/canvas_kinds.h"

namespace tolvo::bench {
namespace {

using namespace painting;

constexpr double kOwnWorkMs = 2;
constexpr int kStrokeFrames = 120;
constexpr int kRounds = 5;

/// A long session on one canvas, looked at after the first few strokes and at its end.
constexpr int kFewStrokes = 100;
constexpr int kManyStrokes = 1000;
constexpr int kSessionMoves = 6;
constexpr double kSessionMoveLength = 60;
constexpr std::string_view kSessionPreset = "brush_3lines";
constexpr int kResumes = 5;
constexpr double kGrowthPercent = 5;
constexpr double kTimesAsLong = 1.5;

/// The presets that stamp the most, or the largest, stamps along a line.
constexpr std::string_view kHeavyPresets[] = {"brush_3lines", "brush08", "brush11"};

/// A canvas as large as the screen, in the middle of it, painted with the preset in one colour.
BaseCanvas& screenCanvas(const CanvasKind& kind, std::string_view preset, std::string_view colour) {
    BaseBrush brush;
    brush.loadPreset(brushes::preset(preset).value());
    brush.setColor(colour);
    BaseCanvas& canvas = kind.make(stage(), screen().size(), brush);
    canvas.setPosition(screen().center());
    // Its textures are made as the screen that has it opens.
    graphics().drawFrame();
    return canvas;
}

/// A finger that loops over the whole screen, two seconds a loop.
Frames strokeAcross(const CanvasKind& kind, std::string_view preset, int frameCount) {
    BaseCanvas& canvas = screenCanvas(kind, preset, "#3569d6ff");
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

/// One short stroke of a session, somewhere else on the screen each time.
void sessionStroke(int index) {
    const Vec2 reach{screen().size().width * 0.4, screen().size().height * 0.4};
    const double turn = index * std::numbers::pi * (3 - std::sqrt(5.0));
    const Vec2 start = screen().center() + Vec2{reach.x * std::sin(turn), reach.y * std::cos(1.7 * turn)};
    const Vec2 step = Vec2{std::cos(3 * turn), std::sin(3 * turn)} * kSessionMoveLength;
    sim::down(start);
    for (int move = 1; move <= kSessionMoves; ++move) sim::moveTo(start + step * move);
    sim::up(start + step * kSessionMoves);
}

void strokeSession(int from, int to) {
    for (int stroke = from; stroke <= to; ++stroke) sessionStroke(stroke);
}

/// Memory in use after the first few strokes of a session and at its end.
struct Memory {
    double fewMb = 0;
    double manyMb = 0;
    double fewResidentMb = 0;
    double manyResidentMb = 0;
};

Memory sessionMemory(const CanvasKind& kind) {
    BaseCanvas& canvas = screenCanvas(kind, kSessionPreset, "#ef4b45ff");
    Memory memory;
    strokeSession(1, kFewStrokes);
    memory.fewMb = heapInUseMb();
    memory.fewResidentMb = residentMb();
    strokeSession(kFewStrokes + 1, kManyStrokes);
    memory.manyMb = heapInUseMb();
    memory.manyResidentMb = residentMb();
    canvas.removeSelf();
    sim::runFrames(1);
    return memory;
}

/// The medians of a few suspends and resumes: the suspend, and the redraw from the resume until the picture is on
/// the screen.
struct Resumes {
    double suspendMs = 0;
    double redrawMs = 0;
};

Resumes resumes() {
    std::vector<double> suspends;
    std::vector<double> redraws;
    for (int resume = 0; resume < kResumes; ++resume) {
        graphics().drawFrame();
        graphics().renderer().finish();
        const double suspended = wallMs();
        engine().suspend();
        graphics().renderer().finish();
        suspends.push_back(wallMs() - suspended);
        const double resumed = wallMs();
        engine().resume();
        graphics().drawFrame();
        graphics().renderer().finish();
        redraws.push_back(wallMs() - resumed);
    }
    return {.suspendMs = median(suspends), .redrawMs = median(redraws)};
}

/// Many strokes on one canvas, on a device that drops its textures at a suspend. The memory of every kind is
/// measured before any resume, since a redraw leaves the rasteriser's buffers as large as it needed them.
void measureSessions(const std::vector<CanvasKind>& kinds) {
    std::vector<Memory> memories;
    for (const CanvasKind& kind : kinds) memories.push_back(sessionMemory(kind));
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const CanvasKind& kind = kinds[index];
        BaseCanvas& canvas = screenCanvas(kind, kSessionPreset, "#ef4b45ff");
        strokeSession(1, kFewStrokes);
        const Resumes few = resumes();
        strokeSession(kFewStrokes + 1, kManyStrokes);
        const Resumes many = resumes();
        canvas.removeSelf();
        sim::runFrames(1);
        const Memory& memory = memories[index];
        print({.name = fmt::format("{}, 1,000 strokes: memory in use", kind.name),
               .value = (memory.manyMb / memory.fewMb - 1) * 100,
               .target = kGrowthPercent,
               .unit = "%",
               .decimals = 1,
               .note = fmt::format("{:.1f} MB after 100 strokes, {:.1f} after 1,000; resident {:.1f} to {:.1f}",
                                   memory.fewMb, memory.manyMb, memory.fewResidentMb, memory.manyResidentMb)});
        print({.name = fmt::format("{}, 1,000 strokes: resume redraw", kind.name),
               .value = many.redrawMs / few.redrawMs,
               .target = kTimesAsLong,
               .unit = "x",
               .decimals = 2,
               .note = fmt::format("{:.1f} ms against {:.1f} after 100 strokes; the suspend {:.1f} ms against {:.1f}",
                                   many.redrawMs, few.redrawMs, many.suspendMs, few.suspendMs)});
    }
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
    rig.options.dropCanvasPixelsAtSuspend = true;
    rig.start();
    scenes().clear();
    const std::vector<CanvasKind> kinds = canvasKinds();
    // Each kind's first stroke loads the stamps' pictures and readies the drawing programs, as a screen would.
    for (const CanvasKind& kind : kinds) {
        for (const std::string_view preset : kHeavyPresets) strokeAcross(kind, preset, 2);
    }
    std::vector<Frames> firstRound;
    std::size_t firstTextureBytes = 0;
    double firstHeapMb = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const CanvasKind& kind : kinds) {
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
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) report(kinds[kind].name, firstRound[kind]);
    print({.name = "change in texture bytes",
           .value = std::abs(static_cast<double>(lastTextureBytes) - static_cast<double>(firstTextureBytes)),
           .note = fmt::format("{} after round 1, {} after round {}", firstTextureBytes, lastTextureBytes, kRounds)});
    print({.name = "growth of memory in use",
           .value = (lastHeapMb / firstHeapMb - 1) * 100,
           .target = 5,
           .unit = "%",
           .decimals = 1,
           .note = fmt::format("{:.1f} MB to {:.1f}", firstHeapMb, lastHeapMb)});
    measureSessions(kinds);
}

}  // namespace tolvo::bench
