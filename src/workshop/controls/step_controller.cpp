/*
 * Runs the corner buttons that lead through the steps of building. Back and next move `control_`
 * first; then swapStep blocks touches and slides the buttons out, and onStep, called as they
 * return, copies the new step to `step_`, tells the page and sets which buttons show. Until then
 * getCurrentStep still gives the old step. The constructor leaves back, next and go hidden, so
 * startWith must run before use.
 */
#include "workshop/controls/step_controller.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_record.h"
#include "ui/animation/animation.h"
#include "ui/buttons/widget.h"

namespace tolvo::workshop {
namespace {

/// How far in from its corner a button's centre lies, as a share of its size.
constexpr double kCornerInset = 0.35;
constexpr double kFadeMs = 150;
constexpr double kSwapMs = 400;
constexpr double kBreathMs = 800;
constexpr double kBreathDepth = 0.06;
constexpr auto kButtonType = ui::ButtonType::Button;

Vec2 topLeftPlace(Size size) {
    return {screen().L + kCornerInset * size.width, screen().T + kCornerInset * size.height};
}

Vec2 topRightPlace(Size size) {
    return {screen().R - kCornerInset * size.width, screen().T + kCornerInset * size.height};
}

ui::ButtonView& addButton(Group& parent, std::string name, std::string_view picture, Callback onRelease) {
    ui::ButtonView& button = ui::newEasyButton(
        parent, image(picture), "", ui::playTap,
        [onRelease = std::move(onRelease)](const ui::ButtonEvent&) { onRelease(); }, kButtonType);
    button.name = std::move(name);
    return button;
}

}  // namespace

StepController::StepController(BuildPage& page, Exits exits) : page_(page), exits_(std::move(exits)) {
    backStep_ = addButton(*this, "backstep", "/scene/common/back1.png", [this] {
        control_.backward();
        swapStep();
    });
    backStep_->setPosition(topLeftPlace(backStep_->size()));
    nextStep_ = addButton(*this, "nextstep", "/scene/common/next.png", [this] { delayNext(); });
    nextStep_->setPosition(topRightPlace(nextStep_->size()));
    go_ = ui::newNeedToConfirmButton(
        timerMgr_, *this, image("/scene/draw/layout/ui3-sure-1.png"), image("/scene/draw/layout/ui3-sure-2.png"),
        [this](const ui::ButtonEvent&) { onFinish(); }, kButtonType);
    go_->name = "go";
    // Next and go share a corner: onStep shows go only at Attach, where next is not offered.
    go_->setPosition(nextStep_->position());
    backStep_->isVisible = nextStep_->isVisible = go_->isVisible = false;

    // A drawer takes the object's present position as its shown place, so the buttons are placed
    // first.
    drawers_ = {{*backStep_, Drawer::Edge::Left}, {*nextStep_, Drawer::Edge::Right}, {*go_, Drawer::Edge::Right}};
    addHomeButton();
}

void StepController::addHomeButton() {
    Group& layer = display::newGroup(*this);
    Group& panel = display::newGroup(layer);
    const Size size = addButton(panel, "home", "/scene/common/ui2-back-1.png", [this] { onHomeBack(); }).size();
    const Vec2 shown = topLeftPlace(size);
    panel.setPosition({shown.x, screen().T - size.height / 2});
    Rect& homePlace = display::newRect(layer, shown, size);
    homePlace.isVisible = false;

    home_ = ui::addLeftTopHiddenTrigger(transMgr_, layer, panel, shown, panel.position(), kButtonType);
    home_.trigger->name = "handle";
    ui::addScreenHiddenDetect(*this, {homePlace, home_.trigger}, [this] { home_.hide(); });
    home_.hide();
    // The layer slides as a whole, so the drawer does not disturb the panel's own move within it.
    drawers_.emplace_back(layer, Drawer::Edge::Top);
}

void StepController::startWith(Step lastStep) {
    // The last step is also the number of steps: Attach gives two, Block gives one.
    control_ = StepControl(static_cast<int>(lastStep));
    step_ = Step::Block;
    setCanGoToNextStep(false);
    ui::animation::breath(*go_, kBreathMs, kBreathDepth, &transMgr_);
}

void StepController::setCanGoToNextStep(bool can) {
    const bool isOffered = can && step_ == Step::Block;
    // The button must be visible before it can fade in, and is hidden only once it has faded out.
    if (isOffered) nextStep_->isVisible = true;
    // An earlier fade left running would set its own, outdated visibility as it ended. Slides use
    // another manager and go on.
    transMgr_.cancel(*nextStep_);
    transMgr_.add(*nextStep_, {.time = kFadeMs, .alpha = isOffered ? 1 : 0, .onComplete = [this, isOffered] {
                                   nextStep_->isVisible = isOffered;
                               }});
}

void StepController::setCurrentStep(Step step, bool now) {
    control_.setStep(static_cast<int>(step));
    now ? onStep() : swapStep();
}

void StepController::next() {
    control_.forward();
    onStep();
}

void StepController::delayNext() {
    control_.forward();
    swapStep();
}

void StepController::show(double delay) {
    for (const Drawer& drawer : drawers_) drawer.slideIn(Drawer::kSlideMs, delay);
}

void StepController::hide() {
    for (const Drawer& drawer : drawers_) drawer.slideOut();
}

void StepController::swapShow(Callback done) {
    hide();
    // The slide out takes 300 ms, so the buttons stay away for 100 ms more before they come back.
    timerMgr_.setTimeout(kSwapMs, [this, done = std::move(done)] {
        show();
        done();
    });
}

void StepController::stopTouch(bool block) {
    // An old blocker goes first, so a repeated call to block leaves just one.
    removeObject(blocker_);
    if (!block) return;
    blocker_ = display::newScreenTouchArea(*this);
    TouchRecordMgr().addFunctionListener(*blocker_, TOUCH_BLOCKER);
}

void StepController::swapStep() {
    // `control_` has moved already, so another press during the swap would take it ahead of what
    // the page shows.
    stopTouch(true);
    display::cancelAllTouchEvent(page_);
    swapShow([this] {
        stopTouch(false);
        onStep();
    });
}

void StepController::onStep() {
    step_ = static_cast<Step>(control_.getStep());
    // Needs the new `step_`, which decides whether next may be offered.
    setCanGoToNextStep(control_.canForward());
    backStep_->isVisible = control_.canBackward();
    const bool isBlock = step_ == Step::Block;
    isBlock ? page_.prepareToBlock() : page_.prepareToAttach();
    home_.hide();
    home_.trigger->isVisible = isBlock;
    go_->isVisible = !isBlock;
}

}  // namespace tolvo::workshop
