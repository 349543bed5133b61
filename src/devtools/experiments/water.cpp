/*
 * Draws a band of water as one mesh of narrow quads and moves them as if the surface were a
 * plucked string. Touch events turn each finger into a `Pluck`, held in the line's map; the frame
 * handler adds up the displacements of all plucks for each column, lets the released ones ring
 * out, and then writes the result to the mesh. A released pluck stays in the map until its
 * amplitude has died away, and while one rings no new finger is taken.
 */
#include "devtools/experiments/water.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kBackground = "#f6bb1aff";
constexpr const char* kWaterColour = "63dff7";
constexpr const char* kColumnPicture = "/brushes/square.png";
/// A column of the wider kind is 16 units across, so eight of them, each at this alpha, cover every point.
constexpr double kColumnAlpha = 0.1;
constexpr int kOverlap = 8;
constexpr double kBandShare = 0.9;
constexpr double kTouchShare = 0.6;
constexpr double kColumnShare = 0.6;
constexpr double kCalm = 0.0000001;

int sign(double value) {
    return value < 0 ? -1 : 1;
}

}  // namespace

// Finds the column under the touch and the waves that meet there. With `left` 0 and 100 columns, a
// touch at x = 49 gives column 25, `baseNum` 50 and `baseNumBig` 150. `columns` must be at least
// 1, since the clamps need their bounds in order.
Pluck pluckAt(Vec2 touch, double left, double top, int columns) {
    const int k = std::clamp(static_cast<int>(std::floor((touch.x - left) / Water::kColumnGap)) + 1, 1, columns);
    Pluck pluck;
    pluck.index = k;
    pluck.isLeft = k <= columns / 2.0;
    // The lower bound of 1 keeps the divisor in `displacement` from being zero when the last
    // column is plucked.
    pluck.baseNum = pluck.isLeft ? 2 * k : 2 * std::clamp(columns - k, 1, columns);
    pluck.baseNumBig = pluck.isLeft ? 2 * (columns - k) : 2 * k;
    pluck.amplitudeFlag = touch.y > top ? 1 : -1;
    // The furthest pull follows a half sine over the line: 200 in the middle, about 141 at column
    // 25 of 100, and nearly nothing at the right end.
    const double limit = Water::kLargest * std::sin(k * std::numbers::pi / columns);
    pluck.amplitude = pluck.amplitudeFlag * std::clamp(std::abs(touch.y - top), 0.0, std::max(limit, 0.0));
    return pluck;
}

// Both branches give the full pull at the plucked column. For column 25 of 100, the short side
// reaches sin(25π/50) = 1 and the long side starts at sin(75π/150) = 1, then falls to sin(π) = 0
// at column 100, so the two waves join without a step.
double displacement(const Pluck& pluck, int i, int columns) {
    const double a = pluck.amplitude * pluck.vibration;
    const double pi = std::numbers::pi;
    if (pluck.isLeft) {
        if (i < pluck.index) return a * std::sin(i * pi / pluck.baseNum);
        return a * std::sin((i + columns - pluck.baseNum) * pi / pluck.baseNumBig);
    }
    if (i > pluck.index) return a * std::sin((i - columns + pluck.baseNum) * pi / pluck.baseNum);
    return a * std::sin(i * pi / pluck.baseNumBig);
}

Water::Water() {
    Rect& background = display::addFullScreenColorBackground(*this, hexColor(kBackground));
    background.isVisible = false;
    background.isHitTestable = true;
    background.touch.listen(background, TOUCH_BLOCKER);

    const Vec2 centre{screen().CX, screen().CY + kBandShare / 2 * screen().RH};
    // A width of 101 gives 51 columns, which together span 102 units and so reach past the right
    // edge.
    const int count = static_cast<int>(std::floor((screen().RW - 1) / kColumnGap)) + 1;
    const double height = kColumnShare * screen().RH;
    // Side by side, each column from its left edge to the next one's.
    MeshData columns;
    for (int column = 0; column < count; ++column) {
        const double x = screen().L + kColumnGap * column - centre.x;
        const int first = static_cast<int>(columns.vertices.size());
        columns.vertices.insert(
            columns.vertices.end(),
            {{x, -height / 2}, {x + kColumnGap, -height / 2}, {x + kColumnGap, height / 2}, {x, height / 2}});
        columns.indices.insert(columns.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Mesh& band = display::newMesh(*this, std::move(columns));
    band.setFill(FilePath{image(kColumnPicture)});
    // Eight layers of alpha 0.1 let 0.9 to the power 8, about 0.43, of the background through, so
    // the single layer gets an alpha of about 0.57.
    band.fillColor = hex2rgb(kWaterColour, 1 - std::pow(1 - kColumnAlpha, kOverlap));
    band.setPosition(centre + band.vertexOffset());

    Rect& area = display::newRect(*this, centre, {screen().RW, kTouchShare * screen().RH});
    area.isVisible = false;
    area.isHitTestable = true;
    area.name = "water";

    // `circle` must have one entry for each quad of the mesh, since `showColumns` finds a column's
    // corners by its index in it.
    lines_.push_back({.line = band, .circle = std::vector<double>(count, 0.0), .touchArea = area});
    area.touch.listen(area, [this](const TouchEvent& event) { return onTouch(lines_.front(), event); });
    gameClock().enterFrame.listen(*this, [this] { frame(); });
}

double Water::surface() const {
    return line().touchArea->contentBounds().yMin;
}

// Events of a finger that holds no pluck, or whose pluck is already ringing, are consumed without
// effect. A release does not read the event's position: the string springs back from where the
// last move left it.
bool Water::onTouch(Line& line, const TouchEvent& event) {
    const auto held = line.touchP.find(event.id);
    const bool isHolding = held != line.touchP.end() && !held->second.start;
    const int count = static_cast<int>(line.circle.size());
    if (event.phase == TouchPhase::Began) {
        // While the water rings out, a new finger does nothing.
        if (!line.canDrag) return true;
        Pluck& pluck = line.touchP[event.id] = pluckAt(event.position, screen().L, surface(), count);
        pluck.start = false;
        pluck.vibration = 1;
        touches().setFocus(*line.touchArea, event.id);
    } else if (isHolding && event.phase == TouchPhase::Moved) {
        const Pluck pulled = pluckAt(event.position, screen().L, surface(), count);
        // A fresh `Pluck` has `start` false and `vibration` 1, so replacing the whole entry leaves
        // the finger holding.
        held->second = pulled;
    } else if (isHolding) {
        // Lifted or lost alike, the string is let go.
        held->second.start = true;
        // The ringing is a cosine of this time, so starting from zero lets the string leave from
        // its full pull without a jump.
        timePast_ = 0;
        line.canDrag = false;
        touches().releaseFocus(event.id);
    }
    return true;
}

void Water::frame() {
    const double time = gameClock().now() / 1000;
    if (firstTimeStep_) {
        lastTime_ = time;
        firstTimeStep_ = false;
        return;
    }
    timePast_ += time - lastTime_;
    // Kept up to date during a pause too, so that the first step after it is no longer than a
    // frame. `timePast_` has run on meanwhile, while the amplitudes stood still.
    lastTime_ = time;
    if (updatePause) return;

    for (Line& line : lines_) {
        const int count = static_cast<int>(line.circle.size());
        for (int i = 1; i <= count; ++i) {
            double sum = 0;
            for (const auto& [finger, pluck] : line.touchP) sum += displacement(pluck, i, count);
            // Several fingers add up, so the sum is cut to the limit again: pulls of 150 and 120
            // show as 200, not 270.
            line.circle[i - 1] = sign(sum) * std::min(std::abs(sum), kLargest);
        }
        for (auto entry = line.touchP.begin(); entry != line.touchP.end();) {
            Pluck& pluck = entry->second;
            if (pluck.start) {
                // The size shrinks by 1 a frame and the flag restores the sign that `abs` removed.
                // A pull of -3 goes to -2, -1 and 0, and is erased on the third frame.
                pluck.amplitude = std::clamp(std::abs(pluck.amplitude) - 1, 0.0, kLargest) * pluck.amplitudeFlag;
                pluck.vibration = std::cos(kRinging * timePast_);
                if (std::abs(pluck.amplitude) < kCalm) {
                    entry = line.touchP.erase(entry);
                    line.canDrag = true;
                    line.calmDown = true;
                    continue;
                }
            }
            ++entry;
        }
        showColumns(line);
    }
}

// The corner order is that of the constructor: the first two of each quad are its top, the last
// two its bottom. Heights are set from the resting position, not added to the last one, so no
// error builds up.
void Water::showColumns(Line& line) const {
    Mesh& band = *line.line;
    const double half = kColumnShare * screen().RH / 2;
    for (int column = 0; column < std::ssize(line.circle); ++column) {
        const double y = line.circle[column];
        const int first = 4 * column;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 at = band.vertex(first + corner);
            band.setVertex(first + corner, {at.x, y + (corner < 2 ? -half : half)});
        }
    }
}

}  // namespace tolvo::devtools
