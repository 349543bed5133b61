#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/device/device_info.h"

namespace tolvo {

enum class ApplicationEvent { Start, Exit, Suspend, Resume, Open };

struct KeyEvent {
    /// In lower case: "back", "escape", "a".
    std::string keyName;
    bool isDown = true;
};

struct Alert {
    std::string title;
    std::string message;
    std::string button;
};

/// What the game asks of the system's bars and gestures. The desktop has only the idle timer.
struct SystemUi {
    bool immersiveSticky = false;
    bool homeIndicatorAutoHidden = false;
    bool defersEdgeGestures = false;
    bool statusBarHidden = false;
    /// Lets the screen dim and lock when nobody plays.
    bool idleTimer = true;
};

/// The machine around the game: its record, its events, its alerts and its browser.
class Device : public Service<Device> {
public:
    /// Without a desktop, alerts and addresses are only noted.
    Device(DeviceInfo info, bool hasDesktop);

    Event<ApplicationEvent> applicationEvent;
    InputEvent<const KeyEvent&> key;

    const DeviceInfo& info() const { return info_; }
    /// A system may report its insets only after the first frames.
    void setInsets(Insets insets) { info_.insets = insets; }
    /// Random, and made once for each installation.
    const std::string& deviceId();
    static std::string appVersion();

    const SystemUi& systemUi() const { return systemUi_; }
    void setSystemUi(const SystemUi& wishes);

    /// Shows the system's message box once the frame is over.
    void showAlert(Alert alert);
    /// Every alert of this run.
    const std::vector<Alert>& alerts() const { return alerts_; }

    /// Opens an http or https address in the user's browser, and refuses any other.
    Status openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    /// Shows the alerts that are waiting, and returns when they are dismissed.
    void update();

private:
    DeviceInfo info_;
    bool hasDesktop_;
    std::string deviceId_;
    SystemUi systemUi_;
    std::vector<Alert> alerts_;
    std::size_t alertsShown_ = 0;
    std::vector<std::string> openedURLs_;
};

/// The main display's size, in the measure of windows; nothing where there is no display.
std::optional<Size> displaySize();

inline Device& device() {
    return Device::get();
}

}  // namespace tolvo
