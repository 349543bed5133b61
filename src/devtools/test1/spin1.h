#pragma once

#include <optional>
#include <vector>

#include "engine/display/snapshot.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::devtools {

/// The points at which a quadratic curve is stamped: it is halved until each piece's control point lies within
/// `flatness` of its chord. The start is left out and the end comes last.
std::vector<Vec2> flattenQuadratic(Vec2 from, Vec2 control, Vec2 to, double flatness);

/// The spinning paint plate: a picture on a square plate, on which a held finger paints red dots along smooth
/// curves. Each point remembers the plate's turn when it was taken, and is turned on with the plate before the
/// curve is drawn, so that what was painted stays under the place where it was painted.
class Spin1 : public Group {
public:
    static constexpr Size kPlateSize{1500, 1500};
    /// A piece of curve is flat enough once its control point is this close to its chord.
    static constexpr double kFlatness = 0.5 / 50;
    static constexpr double kDotRadius = 4;
    static constexpr double kDotSoftness = 0.5;

    /// A point of a stroke, on the plate, with the plate's turn when it was taken.
    struct StrokePoint {
        Vec2 position;
        double angle = 0;
    };

    /// The frame step runs in `timerMgr`, which is its screen's.
    explicit Spin1(TimerManager& timerMgr);

    /// Puts the picture on the plate, in the middle of the screen, and starts the frame step and the touches.
    void init();
    /// The steps that the plate turns in each frame step while a finger is down; each turns it twice.
    void setRotateSpeed(int speed) { speed_ = speed; }
    void rotate(double degrees);

    Snapshot& snapshot() const { return *snapshot_; }
    const std::vector<StrokePoint>& points() const { return points_; }
    /// The dots stamped so far.
    int dotCount() const { return dotCount_; }

private:
    bool onTouch(const TouchEvent& event);
    void frameStep();
    void addPoint(Vec2 onScreen);
    void drawCurve();

    TimerManager& timerMgr_;
    Handle<Snapshot> snapshot_;
    std::vector<StrokePoint> points_;
    std::optional<TouchEvent> latest_;
    int speed_ = 1;
    double rotationRecord_ = 0;
    bool isTouching_ = false;
    bool hasMoved_ = false;
    int dotCount_ = 0;
};

}  // namespace tolvo::devtools
