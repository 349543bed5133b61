#pragma once

#include "engine/core/geometry.h"
#include "engine/core/service.h"

namespace tolvo {

struct DeviceInfo;

/// What every screen lays itself out against, in canvas units. `L`, `T`, `R` and `B` are the edges of the
/// safe area: the visible area less the insets, the top inset standing in for the bottom one.
struct ScreenMetrics {
    /// The design canvas.
    double W = 0, H = 0;
    /// The safe area's size, under both its names.
    double AW = 0, AH = 0, RW = 0, RH = 0;
    double L = 0, T = 0, R = 0, B = 0;
    /// The safe area's centre, which everything laid out against the safe area stands on. It is the canvas's
    /// centre unless a notch on one side only moves the safe area off it; there is no other centre to mix up.
    double CX = 0, CY = 0;
    /// The smaller and the larger of the screen's pixels to a canvas unit, across and down.
    double RATIO = 1, RATIO_MAX = 1;
    /// The canvas's width against the one that the art is drawn for.
    double IPAD_PRO = 1, IPAD_PRO_RATIO = 1, IPAD_SCALE = 1;

    static ScreenMetrics of(const DeviceInfo& device);

    Vec2 center() const { return {CX, CY}; }
    Size size() const { return {RW, RH}; }
};

/// Keeps the metrics of this run's device. It is made before the Foundation: the splash needs it first.
class ScreenService : public Service<ScreenService> {
public:
    ScreenService() { measure(); }

    /// Reads the device again, for a system that reports its insets late.
    void measure();
    const ScreenMetrics& metrics() const { return metrics_; }

private:
    ScreenMetrics metrics_;
};

inline const ScreenMetrics& screen() {
    return ScreenService::get().metrics();
}

/// The safe area.
inline Bounds SCREEN_BOUNDS() {
    return {screen().L, screen().T, screen().R, screen().B};
}

/// A length of the art's design space, in canvas units.
inline double ppi(double length) {
    return screen().IPAD_SCALE * length;
}

}  // namespace tolvo
