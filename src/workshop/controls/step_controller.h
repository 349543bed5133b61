#pragma once

#include <functional>
#include <vector>

#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"
#include "foundation/utils/step_control.h"
#include "ui/buttons/widget_helper.h"
#include "workshop/build_page.h"
#include "workshop/controls/drawer.h"

namespace tolvo::workshop {

enum class Step { Block = 1, Attach = 2 };

/// The buttons in the top corners: home behind its handle, a step back, a step on, and go.
class StepController : public Group {
public:
    /// Makes the buttons. They are ready after `onInit`.
    StepController(BuildPage& page, Exits exits);

    virtual void onInit() { startWith(Step::Attach); }
    /// Offers the next button, or withdraws it. The last step never has one.
    virtual void setCanGoToNextStep(bool can);
    bool checkNextStep() const { return nextStep_->isVisible; }

    Step getCurrentStep() const { return step_; }
    bool isTargetStep(Step step) const { return step_ == step; }
    /// Whether the last move had this direction.
    bool isStatus(StepControl::Status status) const { return control_.status() == status; }
    /// Goes to a step, at once or with the buttons' swap.
    void setCurrentStep(Step step, bool now);
    void next();
    void delayNext();
    /// Kept for the page's own use: the bar never asks it.
    void setExtraCheck(std::function<bool()> check) { extraCheck_ = std::move(check); }

    void show(double delay = 0);
    void hide();
    /// Slides the buttons out, and calls `done` as they come back.
    void swapShow(Callback done);
    /// Keeps every touch from the bar and from what lies beneath it.
    void stopTouch(bool block);

    void onFinish() const { exits_.go(); }
    void onHomeBack() const { exits_.back(); }

protected:
    void startWith(Step lastStep);
    DisplayObject& go() const { return *go_; }

private:
    void addHomeButton();
    void swapStep();
    void onStep();

    BuildPage& page_;
    Exits exits_;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_{*this};
    StepControl control_{1};
    Step step_ = Step::Block;
    std::function<bool()> extraCheck_;

    Handle<DisplayObject> go_;
    Handle<DisplayObject> backStep_;
    Handle<DisplayObject> nextStep_;
    Handle<DisplayObject> blocker_;
    ui::HiddenTrigger home_;
    std::vector<Drawer> drawers_;
};

/// The bar of a course, which has one step: go comes up in place of the next button.
class StepControllerCourse : public StepController {
public:
    using StepController::StepController;

    void onInit() override { startWith(Step::Block); }
    void setCanGoToNextStep(bool can) override { go().isVisible = can; }
};

}  // namespace tolvo::workshop
