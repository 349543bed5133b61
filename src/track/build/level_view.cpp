/*
 * Shows a level's ground in two ways: through the camera, which brings a focus to its place on
 * screen, and by moving the ground directly. `measure` has to run before panning, zooming or the
 * overview, as they use the level and boundary that it stores. The boundary is kept in the
 * ground's space and converted for each use, so it stays right as the ground moves and scales.
 */
#include "track/build/level_view.h"

#include <algorithm>

#include "engine/display/shape.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "track/build/boundary.h"

namespace tolvo::track {
namespace {

constexpr Color kDim{0.2, 0.2, 0.2, 0.4};
constexpr double kCloudMoveRatio = 0.08;
constexpr double kGlideSpeed = 0.05;

/// The boundary is this much smaller than the level, across and down, but never less than the least side.
constexpr double kBoundaryInset = 1500;
constexpr double kLeastBoundarySide = 100;
/// A car has fallen out this many of the level's heights below its middle.
constexpr double kFallOutHeights = 3;
constexpr double kOverviewMargin = 100;

constexpr double kIntroDelayMs = 500;
constexpr double kIntroStepMs = 2000;

}  // namespace

LevelView::LevelView() : viewBoundary(SCREEN_BOUNDS()) {
    display::addFullScreenColorBackground(*this, hexColor("#bce6feff"));
    clouds_ = add<Clouds>();
    dim_ = display::addFullScreenColorBackground(*this, kDim);
    setDimmed(false);

    Group& cameraGroup = add<Group>();
    ground_ = cameraGroup.add<Group>();
    Group& viewRange = cameraGroup.add<Group>();
    viewFocus_ = viewRange.add<Group>();
    viewFocus_->setPosition(screen().center());

    camera_ = attach<CameraManager>(cameraGroup);
    camera_->addLayer("ground", *ground_);
    camera_->addLayer("viewRange", viewRange);
    camera_->addLayer("cloud", *clouds_, {.moveRatio = kCloudMoveRatio, .lockY = true});
    camera_->setFocus(*viewFocus_);
    camera_->start();
}

void LevelView::measure(const DisplayObject& level) {
    level_ = level.boundsIn(level.transform());
    // A side of 4000 gives 2500; a side of 1200 would give -300, so it gets 100.
    const auto inset = [](double side) { return std::max(side - kBoundaryInset, kLeastBoundarySide); };
    initBoundary_ = Bounds::around(level_.center(), {inset(level_.width()), inset(level_.height())});
    boundary_ = initBoundary_;
    fallOutY_ = level_.center().y + std::max(kFallOutHeights * level_.height(), screen().RH / 2);
}

void LevelView::expandBoundaryRect(const Group& pieces) {
    if (pieces.numChildren() == 0) return;
    // Worked out on screen, where the pieces' bounds are given, then taken back to the ground's
    // space. It starts from the current boundary, so repeated calls build on each other until
    // `resumeBoundaryRect`.
    const Bounds grown = expandedBoundary(boundaryOnScreen(), pieces.contentBounds(), viewBoundary);
    boundary_ = ground_->worldTransform().inverse().apply(grown);
}

void LevelView::zoom(double scale) {
    const Vec2 kept = ground_->contentToLocal(screen().center());
    ground_->setScale(scale);
    // Scaling shifts the point that was in the centre. This is the way to return it, which the
    // boundary may still alter.
    const Vec2 wayBack = screen().center() - ground_->localToContent(kept);
    ground_->translate(limitMove(wayBack, boundaryOnScreen(), viewBoundary, AtLimit::Snap));
}

Vec2 LevelView::pan(Vec2 move) {
    move = limitMove(move, boundaryOnScreen(), viewBoundary, AtLimit::Refuse);
    if (move == Vec2{}) return move;
    // The focus goes the opposite way, and the camera, following it, moves the ground by `move`.
    viewFocus_->translate(-move);
    camera_->update();
    return move;
}

void LevelView::bring(const DisplayObject& object, Vec2 onScreen) {
    ground_->translate(onScreen - object.localToContent());
}

void LevelView::glideBack(const DisplayObject& object, Vec2 onScreen) {
    // Focus and object both start short of their places by half the centre's coordinates, so the
    // camera's glide carries the two home together. With the centre at (500, 400), the focus
    // starts at (250, 200).
    const Vec2 glide = screen().center() / 2;
    viewFocus_->translate(screen().center() - glide - viewFocus_->localToContent());
    bring(object, onScreen - glide);
    camera_->setPosition(screen().center());
    camera_->faceTo(*viewFocus_, kGlideSpeed);
}

void LevelView::follow(DisplayObject& car) {
    camera_->setPosition({screen().CX * 0.5 + 300, screen().CY * 1.2});
    camera_->faceTo(car, kGlideSpeed);
}

void LevelView::showOverview() {
    // Read before the scaling, because `playIntro` returns to it.
    prevScale_ = ground_->xScale();
    ground_->scale(
        std::min((screen().RW - kOverviewMargin) / level_.width(), (screen().RH - kOverviewMargin) / level_.height()));
    ground_->translate(screen().center() - ground_->localToContent(level_.center()));
}

void LevelView::playIntro(TransitionManager& transMgr, DisplayObject& start, Callback done) {
    // The ground position that puts `start` in the screen's centre once the scale is back: with
    // centre x 500, start x 300 and scale 0.5, it is 350.
    const Vec2 rest = screen().center() - start.position() * prevScale_;
    transMgr.add(*ground_, {.delay = kIntroDelayMs,
                            .time = kIntroStepMs,
                            .easing = easing::outCubic,
                            .xScale = prevScale_,
                            .yScale = prevScale_});
    // Waits out the first transition: it starts at 2500 ms and ends at 4500, and `done` runs then.
    transMgr.add(*ground_, {.delay = kIntroDelayMs + kIntroStepMs,
                            .time = kIntroStepMs,
                            .easing = easing::inOutCirc,
                            .x = rest.x,
                            .y = rest.y,
                            .onComplete = std::move(done)});
}

}  // namespace tolvo::track
