/*
 * Gives rendering tests a group laid out in window pixels, so that a position passed to
 * `addPicture` is also where a screenshot is sampled. The base class starts the engine first, then
 * `page` is added to its stage, and the constructor places and scales it.
 */
#pragma once

#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "tests/engine/support/engine_test.h"
#include "tests/engine/support/pixels.h"

namespace tolvo {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// A test with a group, `page`, whose units are the window's pixels.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        const Bounds area = options.device.visibleArea();
        page.setPosition({area.xMin, area.yMin});
        // With a visible area 1000 units wide in a window of 500 pixels the scale is 2, so x = 100
        // on the page lies 200 units from the area's left edge.
        page.setScale({area.width() / options.windowSize.width, area.height() / options.windowSize.height});
    }

    static Rect& addRect(Group& parent, Vec2 center, Size size, Color color) {
        Rect& rect = display::newRect(parent, center, size);
        rect.fillColor = color;
        return rect;
    }

    Picture& addPicture(const FilePath& file, Vec2 center, Size size) {
        Picture& picture = display::newImageRect(page, file, size);
        picture.setPosition(center);
        return picture;
    }

    /// Red and green above, blue and white below.
    static Bitmap quarters(int side) {
        // The colours change at `side / 2`: for 512, column 255 is the last on the left and 256
        // the first on the right.
        return paintBitmap(side, side, [side](int x, int y) {
            if (y < side / 2) return x < side / 2 ? kRedPixel : kGreenPixel;
            return x < side / 2 ? kBluePixel : kWhitePixel;
        });
    }

    // Belongs to the engine the test began with, so it must not be used after `restartEngine`.
    Group& page = display::newGroup(stage());
};

}  // namespace tolvo
