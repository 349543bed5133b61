/*
 * Works out the layout edges, centre and scales from the device's visible area and insets.
 * `measure` replaces the numbers inside the service's one object, so references from `screen()`
 * stay good and show the new values, while anything already laid out keeps the old ones.
 */
#include "foundation/config/screen_metrics.h"

#include <algorithm>

#include "engine/device/device.h"

namespace tolvo {
namespace {

constexpr double kArtWidth = 2048;

}  // namespace

ScreenMetrics ScreenMetrics::of(const DeviceInfo& device) {
    const Bounds visible = device.visibleArea();
    const Insets& insets = device.insets;
    ScreenMetrics metrics{.W = kCanvas.width, .H = kCanvas.height};
    metrics.AW = metrics.RW = visible.width() - insets.left - insets.right;
    // With a visible height of 768 from 0 and a top inset of 20, the height is 728, `T` is 20 and
    // `B` is 748.
    metrics.AH = metrics.RH = visible.height() - 2 * insets.top;
    metrics.L = visible.xMin + insets.left;
    metrics.T = visible.yMin + insets.top;
    metrics.R = metrics.L + metrics.AW;
    metrics.B = metrics.T + metrics.AH;
    metrics.CX = (metrics.L + metrics.R) / 2;
    metrics.CY = (metrics.T + metrics.B) / 2;
    metrics.RATIO = device.pixelRatio();
    metrics.RATIO_MAX = std::max(device.pixels.width / kCanvas.width, device.pixels.height / kCanvas.height);
    metrics.IPAD_PRO = metrics.IPAD_PRO_RATIO = metrics.IPAD_SCALE = kCanvas.width / kArtWidth;
    return metrics;
}

void ScreenService::measure() {
    metrics_ = ScreenMetrics::of(device().info());
}

}  // namespace tolvo
