#pragma once

#include <vector>

#include "engine/display/display.h"
#include "foundation/brush/base_brush.h"
#include "tests/engine/support/pixels.h"
#include "tests/foundation/support/foundation_test.h"
#include "tools/simulator/driver.h"

namespace tolvo::painting {

/// Paints on canvases in the middle of the screen, with fingers of the driver, and reads back what shows.
class PaintingTest : public FoundationTest {
protected:
    using FoundationTest::FoundationTest;

    static constexpr Vec2 kMiddle{1024, 1366};
    static constexpr Size kCanvasSize{1000, 600};

    /// What an object shows on screen, from the top-left corner of its box, at the device's pixels to a unit.
    struct Picture {
        Bitmap pixels;
        Bounds bounds;

        /// The pixel under a point of the screen.
        Pixel at(Vec2 onScreen) const {
            const double density = pixels.width / bounds.width();
            return pixels.at(static_cast<int>((onScreen.x - bounds.xMin) * density),
                             static_cast<int>((onScreen.y - bounds.yMin) * density));
        }
        int alphaAt(Vec2 onScreen) const { return at(onScreen).a; }
        /// Of the points from `from` to `to`, one a unit, those whose alpha is above `least`.
        int paintedAlong(Vec2 from, Vec2 to, int least = 8) const {
            int count = 0;
            const int steps = static_cast<int>(distance(from, to));
            for (int i = 0; i <= steps; ++i) count += alphaAt(lerp(from, to, 1.0 * i / std::max(steps, 1))) > least;
            return count;
        }
    };

    static Picture pictureOf(const DisplayObject& object) {
        return {display::capturePixels(object), object.contentBounds()};
    }

    /// A brush of one colour that stamps the round picture.
    static BaseBrush roundBrush(double size, double spacing, std::string_view colour = "#ff0000ff") {
        BaseBrush brush;
        brush.loadPreset(
            {.size = size, .spacing = spacing, .fillPaint = BrushFills{"assets/images/brushes/brushEraser.png"}});
        brush.setColor(colour);
        return brush;
    }

    /// A finger that goes down at the first point, moves through the others and lifts at the last.
    static void stroke(const std::vector<Vec2>& points, PointerId finger = 1) {
        sim::down(points.front(), finger);
        for (std::size_t i = 1; i < points.size(); ++i) sim::moveTo(points[i], finger);
        sim::up(points.back(), finger);
    }

    /// The points a unit apart from `from` to `to`, every `every` of them.
    static std::vector<Vec2> line(Vec2 from, Vec2 to, double every = 10) {
        std::vector<Vec2> points;
        const int steps = static_cast<int>(distance(from, to) / every);
        for (int i = 0; i <= steps; ++i) points.push_back(lerp(from, to, 1.0 * i / steps));
        return points;
    }
};

}  // namespace tolvo::painting
