/*
 * Keeps an identifier in a file, passes the idle timer's setting to the desktop, opens web
 * addresses, and queues alerts until the next update. Alerts and accepted addresses are recorded
 * with or without a desktop; only the calls to SDL depend on it. Asking for the identifier needs
 * the file service, and the random one too when no valid identifier is stored.
 */
#include "engine/device/device.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/files/files.h"

namespace tolvo {
namespace {

constexpr std::size_t kDeviceIdLength = 32;

bool isDeviceId(std::string_view text) {
    return text.size() == kDeviceIdLength && text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

bool isWebAddress(std::string_view url) {
    // Spaces, control characters and bytes beyond ASCII fail here, so an international address
    // must arrive already encoded.
    const auto isPrintable = [](char c) { return c > ' ' && c <= '~'; };
    return (url.starts_with("https://") || url.starts_with("http://")) && std::ranges::all_of(url, isPrintable);
}

void showMessageBox(const Alert& alert) {
    // The box and its button only borrow the alert's strings, so the alert must stay in place
    // until the call returns.
    const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, alert.button.c_str()};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_WARNING,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &button};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) printLine(alert.message);
}

}  // namespace

Device::Device(DeviceInfo info, bool hasDesktop) : info_(std::move(info)), hasDesktop_(hasDesktop) {}

const std::string& Device::deviceId() {
    if (!deviceId_.empty()) return deviceId_;
    const FilePath file{"device_id", BaseDir::Documents};
    deviceId_ = files().read(file).value_or("");
    // A read without a result has become an empty text, which fails this check as a damaged
    // identifier does. If the new one cannot be written, the member still serves it for the rest
    // of the run.
    if (!isDeviceId(deviceId_)) {
        deviceId_ = rng().text(kDeviceIdLength, kHexDigits);
        if (const Status saved = files().write(file, deviceId_); !saved) printLine(saved.reason());
    }
    return deviceId_;
}

std::string Device::appVersion() {
    return TOLVO_VERSION;
}

void Device::setSystemUi(const SystemUi& wishes) {
    systemUi_ = wishes;
    if (hasDesktop_) wishes.idleTimer ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Device::showAlert(Alert alert) {
    alerts_.push_back(std::move(alert));
}

Status Device::openURL(const std::string& url) {
    if (!isWebAddress(url)) return Status::failure("only http and https addresses are opened");
    openedURLs_.push_back(url);
    if (hasDesktop_ && SDL_OpenURL(url.c_str()) != 0) return Status::failure(SDL_GetError());
    return Status::success();
}

void Device::update() {
    // One failure often raises the same alert several times in a frame; the user dismisses it once.
    for (const std::size_t first = alertsShown_; alertsShown_ < alerts_.size(); ++alertsShown_) {
        // Only the direct predecessor within this update counts: of the messages A, A, B, A, the
        // second alone is skipped. The first of an update is shown even if it repeats the last of
        // the one before.
        const bool repeats = alertsShown_ > first && alerts_[alertsShown_].message == alerts_[alertsShown_ - 1].message;
        if (hasDesktop_ && !repeats) showMessageBox(alerts_[alertsShown_]);
    }
}

std::optional<Size> displaySize() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_DisplayMode mode{};
    const bool isKnown = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
    // SDL counts the starts of a subsystem, so this undoes only the one above, and video that was
    // already running stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!isKnown) return std::nullopt;
    return Size{static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

}  // namespace tolvo
