#pragma once

#include <map>

#include "craft/paint/canvas.h"

namespace tolvo::devtools {

/// The spin paint experiment: a round plate turns slowly, and each finger held on it paints marker dots that land
/// under the finger, so a still finger draws a ring on the plate.
class SpinPaint : public Group {
public:
    /// Degrees a frame.
    static constexpr double kTurn = 0.5;
    static constexpr double kBrushSize = 0.5;

    SpinPaint();

    craft::PaintLayer& plate() const { return *plate_; }
    craft::CanvasManager& canvas() const { return *canvas_; }
    /// The fingers that paint now.
    int heldFingers() const { return static_cast<int>(held_.size()); }

private:
    bool onTouch(const TouchEvent& event);
    void frame();

    Handle<craft::PaintLayer> plate_;
    Owned<craft::CanvasManager> canvas_;
    /// Where each finger on the plate last was.
    std::map<TouchId, Vec2> held_;
};

}  // namespace tolvo::devtools
