/*
 * Paints strokes on a snapshot that can turn under the finger. Touch events and the frame step
 * both append to points_, each point with the plate's angle, and drawCurve turns them to the
 * present angle and stamps dots along one quadratic curve. The last point stays as the start of
 * the next curve until the touch ends and the list is emptied. Touches and frames do nothing
 * before init() connects them.
 */
#include "devtools/test1/spin1.h"

#include <cmath>
#include <iterator>

#include "engine/display/display.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/effects/shader.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kPlatePicture = "/shape/material/images/1.png";
constexpr const char* kDotColour = "#ff0000ff";
/// Past this depth a curve is taken as flat, whatever its numbers do.
constexpr int kDeepestHalving = 16;

double chordDistance(Vec2 from, Vec2 control, Vec2 to) {
    const Vec2 chord = to - from;
    const double length = chord.length();
    // Start and end coincide, so there is no chord length to divide by; the distance to the
    // control point still lets a loop be halved.
    if (length == 0) return distance(from, control);
    // The cross product over the base gives the height: from (0,0) to (4,0) with control (2,3) it
    // is 12 / 4 = 3.
    return std::abs(cross(chord, control - from)) / length;
}

void halve(Vec2 from, Vec2 control, Vec2 to, double flatness, int depth, std::vector<Vec2>& points) {
    if (depth >= kDeepestHalving || chordDistance(from, control, to) <= flatness) {
        points.push_back(to);
        return;
    }
    // For (0,0), (2,4), (4,0) these are (1,2), (3,2) and (2,2). The last lies on the curve and
    // joins both halves; doing the left half first keeps the points in order.
    const Vec2 left = (from + control) * 0.5;
    const Vec2 right = (control + to) * 0.5;
    const Vec2 middle = (left + right) * 0.5;
    halve(from, left, middle, flatness, depth + 1, points);
    halve(middle, right, to, flatness, depth + 1, points);
}

}  // namespace

std::vector<Vec2> flattenQuadratic(Vec2 from, Vec2 control, Vec2 to, double flatness) {
    std::vector<Vec2> points;
    halve(from, control, to, flatness, 0, points);
    return points;
}

Spin1::Spin1(TimerManager& timerMgr) : timerMgr_(timerMgr) {
    snapshot_ = display::newSnapshot(*this, kPlateSize);
}

void Spin1::init() {
    Image().newImageRect(snapshot_->canvas(), spine_assets(kPlatePicture));
    snapshot_->invalidateCanvas();
    snapshot_->setPosition({screen().CX, screen().CY});
    timerMgr_.setInterval(*this, 1, [this] { frameStep(); });
    TouchRecordMgr().addTableListener(*snapshot_, [this](const TouchEvent& event) { return onTouch(event); });
    rotationRecord_ = snapshot_->rotation();
}

void Spin1::rotate(double degrees) {
    snapshot_->rotate(degrees);
    rotationRecord_ = snapshot_->rotation();
}

bool Spin1::onTouch(const TouchEvent& event) {
    latest_ = event;
    if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) {
        if (event.phase == TouchPhase::Began) {
            // Each press starts at speed 0, so the plate turns under a finger only once
            // setRotateSpeed is called during that press.
            speed_ = 0;
            isTouching_ = true;
        }
        // Tells the next frame step that a move has already supplied a point.
        hasMoved_ = event.phase == TouchPhase::Moved;
        addPoint(event.position);
        return true;
    }
    speed_ = 0;
    latest_.reset();
    isTouching_ = false;
    hasMoved_ = false;
    drawCurve();
    points_.clear();
    return true;
}

void Spin1::frameStep() {
    if (!isTouching_ || !latest_) return;
    // With speed_ 3 and the record at r, points are stored at r+1, r+2 and r+3 and the plate turns
    // by 6; rotate() then sets the record from the snapshot.
    int turn = speed_;
    for (int step = 0; step < speed_; ++step) {
        ++turn;
        ++rotationRecord_;
        addPoint(latest_->position);
    }
    if (!hasMoved_) addPoint(latest_->position);
    rotate(turn);
    drawCurve();
    hasMoved_ = false;
}

void Spin1::addPoint(Vec2 onScreen) {
    points_.push_back({snapshot_->contentToLocal(onScreen), rotationRecord_});
}

void Spin1::drawCurve() {
    const std::size_t count = points_.size();
    if (count < 3) return;
    // Each point turns on with the plate from where it was taken.
    const auto now = [this](const StrokePoint& point) {
        return rotated(point.position, rotationRecord_ - point.angle);
    };
    const Vec2 from = now(points_.front());
    // The middle point, or the earlier of two: index 1 for three or four points, 2 for five.
    const Vec2 control = now(points_[(count + 1) / 2 - 1]);
    const Vec2 to = now(points_.back());
    for (const Vec2 dot : flattenQuadratic(from, control, to, kFlatness)) {
        shader::newCircle(snapshot_->canvas(), dot, kDotRadius, kDotSoftness).fillColor = hexColor(kDotColour);
        ++dotCount_;
    }
    points_.erase(points_.begin(), points_.end() - 1);
    snapshot_->invalidateCanvas();
}

}  // namespace tolvo::devtools
