/*
 * Tells the systems apart by the device's lower-case `platform` text, which is not the
 * `platformName` that the back key check compares; the device is asked at each call.
 */
#pragma once

#include "engine/device/device.h"

/// Which system the game runs on.
namespace tolvo::platform {

inline bool isAndroid() {
    return device().info().platform == "android";
}

inline bool isIos() {
    return device().info().platform == "ios";
}

inline bool isWin32() {
    return device().info().platform == "win32";
}

inline bool isMacOS() {
    return device().info().platform == "macos";
}

inline bool isTvos() {
    return device().info().platform == "tvos";
}

// An Apple TV does not count as mobile.
inline bool isMobile() {
    return isAndroid() || isIos();
}

}  // namespace tolvo::platform
