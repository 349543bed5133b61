/*
 * Measures how the time to open the gallery grows with the number of saved cars, as the ratio of
 * two medians. If 10 cars take 12 ms and 1,000 take 15, the figure is 1.25, within the target of
 * 1.5.
 */
#include "bench/chapters.h"
#include "bench/support/cars.h"
#include "bench/support/frame_meter.h"
#include "bench/support/measures.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::bench {
namespace {

constexpr int kFewCars = 10;
constexpr int kManyCars = 1000;
constexpr double kTimesAsLong = 1.5;
// An odd number, so one visit lies exactly in the middle.
constexpr int kVisits = 31;

Frame firstFrameOf(const ui::SceneDescriptor& screen) {
    ui::gotoScene(screen);
    return framesOf([] { sim::runFrames(1); }).front();
}

double openingMs(const Rig& rig, int cars) {
    fillGallery(rig.home, cars);
    Frames openings;
    for (int visit = 0; visit < kVisits; ++visit) {
        // Leaves the gallery before each visit, so that every opening builds it anew; this frame's
        // time is thrown away.
        firstFrameOf(ui::scene_info::level_select(1, ""));
        openings.push_back(firstFrameOf(ui::scene_info::gallery()));
    }
    return median(openings, &Frame::wholeMs);
}

}  // namespace

void measureGallery() {
    Rig rig;
    rig.start();
    const double fewMs = openingMs(rig, kFewCars);
    const double manyMs = openingMs(rig, kManyCars);
    print({.name = "opening 1,000 cars, against 10",
           .value = manyMs / fewMs,
           .target = kTimesAsLong,
           .unit = "x",
           .decimals = 2,
           .note = fmt::format("{:.1f} ms against {:.1f}", manyMs, fewMs)});
}

}  // namespace tolvo::bench
