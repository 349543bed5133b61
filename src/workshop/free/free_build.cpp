/*
 * Runs the page of free building: it opens an empty or a saved car, sets up the two palettes, the
 * slider and the step bar, and passes touches on pieces to the rules. New pieces reach
 * onPieceTouch through the palettes, and those of a saved car through takeUpPieces. A drag hides
 * the bars and its end brings them back; some time after the palette has opened, a finger on the
 * workspace does the same. The current step decides which palette hide and show act on.
 */
#include "workshop/free/free_build.h"

#include "car/document/loaders.h"
#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_record.h"
#include "workshop/controls/grip.h"
#include "workshop/controls/scale_slider.h"

namespace tolvo::workshop {
namespace {

constexpr double kSliderGap = 20;
constexpr double kRuntimeTouchDelayMs = 2000;

}  // namespace

FreeBuild::FreeBuild(Workbench& bench, const Exits& exits, const std::optional<car::CarFolder>& edited)
    : bench_(bench) {
    openCar(edited);
    rules_.emplace(bench, *this);
    const PieceTouch onTouch = std::bind_front(&FreeBuild::onPieceTouch, this);
    blockToolbar_ = add<BlockToolbar>(bench, onTouch);
    pasterToolbar_ = add<PasterToolbar>(bench, onTouch);
    addScaleSlider();
    bench.tempGroup = display::newGroup(*this);
    stepController_ = add<StepController>(*this, exits);
    stepController_->onInit();
    // Comes after the temp group and the step bar are made, as the panels rise only above what the
    // page already holds.
    blockToolbar_->setPanelsToTop(*this);
    pasterToolbar_->setPanelsToTop(*this);

    // Has to listen before the branch below, as dismissHint emits at once for a saved car.
    blockToolbar_->opened.listen(
        *this, [this] { timers().after(*this, kRuntimeTouchDelayMs, [this] { registerRuntimeTouch(); }); });
    if (edited) {
        blockToolbar_->dismissHint();
        takeUpPieces();
    } else {
        blockToolbar_->createHint(*this);
    }
}

void FreeBuild::hide() {
    currentToolbar().hidePanel();
    stepController_->hide();
    bench_.makeScaleSliderVisible(false);
}

void FreeBuild::show() {
    currentToolbar().show();
    stepController_->show();
    bench_.makeScaleSliderVisible(true);
}

void FreeBuild::openCar(const std::optional<car::CarFolder>& edited) {
    car::OperationRecord& record = bench_.operationRecorder.emplace();
    if (!edited) {
        bench_.buildGroup = display::newGroup(*this);
        return;
    }
    // The record is set up with the loaded group, so the car comes first.
    bench_.buildGroup = car::save::load(*this, edited->document(), car::LoadType::Edit);
    record.setData(car::readRecord(edited->record()), *bench_.buildGroup);
}

void FreeBuild::addScaleSlider() {
    auto& slider = add<ScaleSlider>(bench_);
    // Puts the slider's bottom right corner 20 in from the right edge of the screen and 20 above
    // the palette.
    slider.translate(Vec2{screen().R - kSliderGap, getBounds().yMin - kSliderGap} -
                     slider.contentBounds().at(Vec2{1, 1}));
    bench_.scaleSlider = slider;
}

void FreeBuild::takeUpPieces() {
    // Before the loop, so that pieces taken off here get no listeners.
    rules_->removeUnreachable();
    for (car::Piece* piece : bench_.pieces()) {
        if (piece->isWheel()) blockToolbar_->makeTargetScalable(*piece);
        if (piece->isSticker()) pasterToolbar_->makeTargetScalable(*piece);
        TouchRecordMgr().addTableListener(
            *piece, [this, piece](const TouchEvent& event) { return onPieceTouch(*piece, event); });
    }
    setCanGoToNextStep(rules_->checkCarComplete());
}

void FreeBuild::registerRuntimeTouch() {
    touches().touch.listen(*this, [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        hide();
        // However the finger ends, and over whatever.
        workspaceFinger_.take(*this, event.id, [this] { show(); });
        return false;
    });
}

bool FreeBuild::onPieceTouch(car::Piece& piece, const TouchEvent& event) {
    Grip& grip = Grip::of(piece);
    switch (grip.follow(piece, event)) {
        // With no step to act on, the touch is still claimed while the piece is held.
        case Grip::Step::None: return grip.isHeld();
        case Grip::Step::Began:
            rules_->begin(piece, grip.position());
            rules_->checkOrder(piece);
            hide();
            break;
        case Grip::Step::FirstMove:
            bench_.sndMgr.blockPick();
            // A new piece jumps from its card to the finger; a placed one does not twitch under a landing fingertip.
            if (Placement::of(piece).originPos) Placement::of(piece).followed = grip.position();
            [[fallthrough]];
        case Grip::Step::Move: rules_->move(piece, grip.position()); break;
        case Grip::Step::Ended:
            show();
            rules_->ended(piece, grip.position());
            break;
    }
    return true;
}

void FreeBuild::swapToolbars(Toolbar& leaving, Toolbar& coming) {
    // This sends the side panels away too, through the virtual hidePanel.
    leaving.hide();
    coming.show();
    bench_.makeScaleSliderVisible(false);
}

Toolbar& FreeBuild::currentToolbar() const {
    // The cast gives both arms one type, as the two palettes share just their base.
    return isBlockStep() ? static_cast<Toolbar&>(*blockToolbar_) : *pasterToolbar_;
}

}  // namespace tolvo::workshop
