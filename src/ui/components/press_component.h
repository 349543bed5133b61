#pragma once

#include <functional>
#include <optional>

#include "ui/components/component.h"
#include "ui/components/filter.h"

namespace tolvo::ui {

using TouchCallback = std::function<void(const TouchEvent&)>;

/// What the button components share: the pressed look, the press area and the conflict filter.
class PressComponent : public Component {
public:
    static constexpr double kDefaultOverScale = 0.96;

    /// The pressed look went on or off.
    Event<bool> pressViewChanged;

    /// Whether the pressed look is on.
    bool pressed() const { return pressed_; }
    bool conflictsWith(const PressComponent& other) const { return filter_.checkConflict(other.filter_); }

protected:
    PressComponent(DisplayObject& target, double overScale, std::optional<Size> region, Filter filter);

    void setPressed(bool isOn);
    bool isInPressArea(Vec2 point) const;

private:
    double overScale_;
    std::optional<Size> region_;
    Filter filter_;
    bool pressed_ = false;
};

}  // namespace tolvo::ui
