/*
 * Relates a screen's pixels to canvas units, and supplies the screens of the desktop and of a few
 * named devices.
 */
#include "engine/device/device_info.h"

#include <algorithm>
#include <cmath>

namespace tolvo {

double DeviceInfo::pixelRatio() const {
    // The smaller ratio keeps the whole canvas on screen. For 2436 by 1125 pixels it is 1125 /
    // 2732, about 0.412, and the visible area becomes about 5916 by 2732 units.
    return std::min(pixels.width / kCanvas.width, pixels.height / kCanvas.height);
}

Bounds DeviceInfo::visibleArea() const {
    const double ratio = pixelRatio();
    return Bounds::around({kCanvas.width / 2, kCanvas.height / 2}, {pixels.width / ratio, pixels.height / ratio});
}

Size desktopScreenOf(Size shape) {
    constexpr double kMostUpright = 3.0 / 4;
    constexpr double kWidest = 20.0 / 9;
    // A shape without height counts as square. One of 1920 by 1080 gives round(2732 * 16 / 9) =
    // 4857 units of width.
    const double aspect = shape.height > 0 ? std::clamp(shape.width / shape.height, kMostUpright, kWidest) : 1;
    return {std::round(kCanvas.height * aspect), kCanvas.height};
}

std::optional<DeviceInfo> deviceProfile(std::string_view name) {
    if (name == "desktop") return DeviceInfo{};
    if (name == "tablet") return DeviceInfo{"ios", "iOS", "iPad", "iPad", {1536, 2048}};
    if (name == "phone") return DeviceInfo{"ios", "iOS", "iPhone", "iPhone", {2436, 1125}, {0, 320, 153, 320}};
    if (name == "android") return DeviceInfo{"android", "Android", "Handset", "arm64", {2400, 1080}, {40, 200, 20, 0}};
    return std::nullopt;
}

}  // namespace tolvo
