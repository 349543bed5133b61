#pragma once

#include <optional>

#include "car/document/car_folder.h"
#include "ui/components/finger_hold.h"
#include "workshop/controls/step_controller.h"
#include "workshop/free/block_toolbar.h"
#include "workshop/rules/rules.h"

namespace tolvo::workshop {

/// Free building, in two steps: bricks, wheels, lights and windows first, and then stickers.
class FreeBuild : public BuildPage {
public:
    /// With `edited`, it starts from that saved car and goes on with its record.
    FreeBuild(Workbench& bench, const Exits& exits, const std::optional<car::CarFolder>& edited);

    void setCanGoToNextStep(bool can) override { stepController_->setCanGoToNextStep(can); }
    Bounds getBounds() const override { return blockToolbar_->getBounds(); }
    void prepareToBlock() override { swapToolbars(*pasterToolbar_, *blockToolbar_); }
    void prepareToAttach() override { swapToolbars(*blockToolbar_, *pasterToolbar_); }

    bool isBlockStep() const { return stepController_->isTargetStep(Step::Block); }
    bool isAttachStep() const { return stepController_->isTargetStep(Step::Attach); }

    /// Clears the view of the car: the side panels, the step bar and the slider go, and the selection with them.
    void hide();
    void show();

private:
    void openCar(const std::optional<car::CarFolder>& edited);
    void addScaleSlider();
    void takeUpPieces();
    /// From now on a finger on the empty workspace holds the bars away.
    void registerRuntimeTouch();
    bool onPieceTouch(car::Piece& piece, const TouchEvent& event);
    void swapToolbars(Toolbar& leaving, Toolbar& coming);
    Toolbar& currentToolbar() const;

    Workbench& bench_;
    std::optional<Rules> rules_;
    Handle<BlockToolbar> blockToolbar_;
    Handle<PasterToolbar> pasterToolbar_;
    Handle<StepController> stepController_;
    ui::FingerHold workspaceFinger_;
};

}  // namespace tolvo::workshop
