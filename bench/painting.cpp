/*
 * Measures what painting costs in each frame, for two strokes over the same figure: one with the
 * brush that the step starts with, then one with the eraser. A fixture builds the figure and its
 * paint layers and plays the stroke through the frame meter. Once the fixture is gone, the
 * yardstick runs, and its median becomes the target for the whole frame, while own work is held to
 * a fixed limit.
 */
#include "bench/chapters.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "craft/fit_together.h"
#include "craft/paint/paint.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "foundation/config/screen_metrics.h"
#include "tools/simulator/driver.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::bench {
namespace {

constexpr double kOwnWorkMs = 2;
constexpr int kStrokeFrames = 120;
constexpr double kLargest = 1.2;

/// The penguin, put together, with its paint layers, on a screen of its own.
struct PaintedPenguin {
    PaintedPenguin() {
        scenes().clear();
        const craft::BasePathInfo paths = craft::BasePathInfo::of("penguins/course_penguin");
        craft::FitTogether& made = craft::FitTogether::create(view, host,
                                                              {.basePathInfo = paths,
                                                               .roleName = "penguins/course_penguin",
                                                               .roleJsonFile = paths.exportPath + "skeleton.json"});
        made.setPosition(screen().center());
        made.comeOut("material", [](DisplayObject&, const Callback&) {}, {});
        step = craft::PaintingStep::create({.view = view, .timerHelper = keeper, .courseType = "penguins"});
        step->setTarget(made.skeletonGroup);
        figure = made;
    }

    // The view belongs to the stage and is only referred to here. This body runs before the fields
    // are destroyed, so the view goes while the timers and the host still exist.
    ~PaintedPenguin() { view.removeSelf(); }

    /// Two seconds of a finger that sweeps to and fro across the figure, from the body's side.
    Frames stroke() const {
        const Bounds box = figure->skeletonGroup.contentBounds();
        const Vec2 start{box.xMin + 0.1 * box.width(), box.center().y};
        // The press and the lift stand outside the metered part, so only the sweep between them is
        // asked for inside it.
        sim::down(start);
        Frames frames = framesOf([&] {
            for (int frame = 0; frame < kStrokeFrames; ++frame) {
                // It runs from 0 to 1 and back in about 42 frames, so 120 frames make nearly three
                // sweeps between 0.1 and 0.9 of the width. Frame 0 gives 0 for both values, which
                // is the point of the press, so the stroke begins without a jump; frame 21 is at
                // the far side.
                const double along = 0.5 - 0.5 * std::cos(frame * 0.15);
                const double across = std::sin(frame * 0.05);
                sim::moveTo(
                    {box.xMin + (0.1 + 0.8 * along) * box.width(), box.center().y + 0.35 * across * box.height()});
            }
        });
        sim::up(start);
        return frames;
    }

    // Fields are initialised in this order: the host is built from the three managers above it and
    // the keeper from the view, so those have to come first.
    Group& view = display::newGroup(stage());
    ui::CutSoundManager cues;
    TimerManager timers;
    TransitionManager transitions;
    craft::CraftHost host{timers, transitions, cues};
    ui::TimerHelper keeper{view};
    Handle<craft::FitTogether> figure;
    Handle<craft::PaintingStep> step;
};

void report(std::string_view brush, const Frames& frames, const Frames& floor) {
    print({.name = fmt::format("painting, {}: whole frame, 99th percentile", brush),
           .value = percentile(frames, 99, &Frame::wholeMs),
           .target = median(floor, &Frame::wholeMs),
           .unit = "ms",
           .decimals = 1,
           .note = fmt::format("median {:.1f}; processor time {:.0f} against {:.0f}", median(frames, &Frame::wholeMs),
                               percentile(frames, 99, &Frame::cpuMs), median(floor, &Frame::cpuMs))});
    print({.name = fmt::format("painting, {}: own work, 99th percentile", brush),
           .value = percentile(frames, 99, &Frame::ownMs),
           .target = kOwnWorkMs,
           .unit = "ms",
           .decimals = 2,
           .note = fmt::format("median {:.2f}, highest {:.2f}; {} frames at the largest brush",
                               median(frames, &Frame::ownMs), highest(frames, &Frame::ownMs), frames.size())});
}

}  // namespace

void measurePainting() {
    Rig rig;
    rig.start();
    Frames crayon;
    Frames eraser;
    {
        // The inner block removes the figure before the yardstick runs, which would otherwise draw
        // it as well.
        const PaintedPenguin penguin;
        craft::CanvasManager& manager = *penguin.step->currentCanvasManager();
        manager.setBrushSize(kLargest);
        // The first drawing of the figure happens here, outside the measured stroke.
        graphics().drawFrame();
        crayon = penguin.stroke();
        manager.setBrushType(craft::kBrushEraser);
        eraser = penguin.stroke();
    }
    const Frames floor = yardstick();
    report("crayon", crayon, floor);
    report("eraser", eraser, floor);
}

}  // namespace tolvo::bench
