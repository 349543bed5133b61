#include "ui/components/press_component.h"

namespace tolvo::ui {

PressComponent::PressComponent(DisplayObject& target, double overScale, std::optional<Size> region, Filter filter)
    : Component(target), overScale_(overScale), region_(region), filter_(filter) {}

void PressComponent::setPressed(bool isOn) {
    // Only a change gets past here. The scale is multiplied, so a repeated call would shrink the
    // target again; 0.96 and then 1 / 0.96 restores its size.
    if (std::exchange(pressed_, isOn) == isOn) return;
    target().scale(isOn ? overScale_ : 1 / overScale_);
    pressViewChanged.emit(isOn);
}

bool PressComponent::isInPressArea(Vec2 point) const {
    const Bounds bounds = target().contentBounds();
    return (region_ ? Bounds::around(bounds.center(), *region_) : bounds).contains(point);
}

}  // namespace tolvo::ui
