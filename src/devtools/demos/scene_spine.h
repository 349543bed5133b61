#pragma once

#include "figures/load_spine.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::devtools {

/// The skeleton demo: a sample figure whose arm points at the finger, and which shoots as the finger lifts.
class SceneSpine : public ui::MyScene {
public:
    static constexpr const char* kArm = "rear_upper_arm";
    static constexpr double kReturnMs = 200;

    figures::SkeletonFigure& figure() const { return *figure_.role; }
    double setupRotation() const { return setupRotation_; }

private:
    void onCreate() override;
    bool onTouch(const TouchEvent& event);

    figures::FigureLoad figure_;
    Transition armReturn_;
    double setupRotation_ = 0;
};

}  // namespace tolvo::devtools
