#pragma once

#include <map>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/mesh.h"

namespace tolvo::devtools {

/// One finger's pull on the water: the column it holds, how far, and the two quarter waves on either side.
struct Pluck {
    /// The plucked column, from 1.
    int index = 1;
    /// Signed: down is positive.
    double amplitude = 0;
    int amplitudeFlag = 1;
    /// Twice the columns on the shorter and on the longer side of the plucked one.
    int baseNum = 2;
    int baseNumBig = 2;
    bool isLeft = true;
    /// Let go, and ringing out.
    bool start = false;
    double vibration = 1;
};

/// The pull of a finger at `touch` on a line of `columns` columns whose first lies at `left` and whose surface is
/// at `top`. Columns are 2 units apart.
Pluck pluckAt(Vec2 touch, double left, double top, int columns);
/// The displacement of column `i`, from 1, of a line of `columns`, by one pluck.
double displacement(const Pluck& pluck, int i, int columns);

/// The water experiment: a band of narrow translucent columns whose surface a finger plucks like a string. Let go,
/// it rings at 10 radians a second while its peak falls by a unit a frame; until it is calm, new fingers are
/// ignored.
///
/// The columns are one mesh of quads, side by side, each as opaque as the eight overlapping columns of a wider kind
/// would be together: a frame moves their corners and draws the band once.
class Water : public Group {
public:
    static constexpr double kColumnGap = 2;
    static constexpr double kLargest = 200;
    /// Radians a second.
    static constexpr double kRinging = 10;

    /// A line of water, its columns and the plucks on it.
    struct Line {
        Handle<Mesh> line;
        /// Each column's displacement, left to right.
        std::vector<double> circle;
        Handle<DisplayObject> touchArea;
        bool canDrag = true;
        bool calmDown = false;
        std::map<TouchId, Pluck> touchP;
    };

    Water();

    const Line& line() const { return lines_.front(); }
    /// The y of the touch area's top edge, on screen.
    double surface() const;
    bool updatePause = false;

private:
    bool onTouch(Line& line, const TouchEvent& event);
    void frame();
    void showColumns(Line& line) const;

    std::vector<Line> lines_;
    bool firstTimeStep_ = true;
    double lastTime_ = 0;
    double timePast_ = 0;
};

}  // namespace tolvo::devtools
