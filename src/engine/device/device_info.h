#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace tolvo {

/// The design canvas, in units. It is scaled whole onto the screen, which may show more than it.
inline constexpr Size kCanvas{2048, 2732};

/// The margins that notches and system bars take, in canvas units.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// What the game knows of the machine it runs on. The defaults are the desktop.
struct DeviceInfo {
    /// "linux", "ios", "android", "macos", "win32" or "tvos".
    std::string platform = "linux";
    /// The platform as it names itself to people.
    std::string platformName = "Linux";
    std::string model = "Desktop";
    std::string architecture = "desktop";
    /// The screen, in pixels. On the desktop it is made once, with `desktopScreenOf`, and scaled into the window.
    Size pixels{3644, 2732};
    Insets insets;
    /// True when the environment is "simulator", false on a device.
    bool isSimulator = false;

    /// Screen pixels to a canvas unit.
    double pixelRatio() const;
    /// The whole screen in canvas units. It has the canvas's centre.
    Bounds visibleArea() const;
};

/// The desktop's screen for a window or a display of this shape: as high as the canvas, without insets, and as wide
/// as the shape, which is taken from 3:4 upright to 20:9 wide. It is made when the game starts and kept, so that a
/// car and its pictures never change during a run.
Size desktopScreenOf(Size shape);

/// The profile "desktop", "tablet", "phone" or "android".
std::optional<DeviceInfo> deviceProfile(std::string_view name);

}  // namespace tolvo
