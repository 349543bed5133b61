/*
 * Runs a course: the loaded car's pieces become ghosts, and pieces from the palette are dropped on
 * them. The toolbar asks newPiece for a piece and passes on its touches to onPieceTouch, where a
 * Grip turns them into beginDrag, moves through `rules_`, and endDrag. A drop leaves the piece in
 * its new place, back where it last lay, or in the palette. A ghost has two marks, which can fall
 * on different ghosts: `isUsed`, while a piece handed out for it is about, and covered, while a
 * piece fits on it.
 */
#include "workshop/course/course_build.h"

#include <algorithm>

#include "car/document/car_folder.h"
#include "car/document/loaders.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/log/logger.h"
#include "foundation/storage/data_manager.h"
#include "ui/screens/course.h"
#include "workshop/controls/grip.h"

namespace tolvo::workshop {
namespace {

/// Course select offers free building once this counts more than none.
void countOpening() {
    using ui::course::kBuildRecordFile;
    // A stored -3 counts as 0 and saves 1; the upper limit leaves room for the added one, so the
    // sum cannot overflow.
    const int openings = std::clamp(Data().loadInteger(kBuildRecordFile, 0), 0, std::numeric_limits<int>::max() - 1);
    if (const Status saved = Data().saveInteger(kBuildRecordFile, openings + 1); !saved) Log().error(saved.reason());
}

}  // namespace

/// Attached to a piece from the palette: where it came from, and what it covers.
struct CourseBuild::Handout : Owner {
    Handout(CourseCard& card, Ghost& tiedItem) : card(card), tiedItem(tiedItem) {}

    CourseCard& card;
    /// The ghost that it was handed out for, which need not be the one it ends on.
    Ghost& tiedItem;
    Ghost* fitBlock = nullptr;

    static Handout& of(const car::Piece& piece) { return *piece.attached<Handout>(); }

    void cover(Ghost* ghost) {
        // The old ghost is uncovered first, so covering the same one again leaves it covered.
        if (fitBlock) fitBlock->setCovered(false);
        fitBlock = ghost;
        if (fitBlock) fitBlock->setCovered(true);
    }
};

CourseBuild::CourseBuild(Workbench& bench, const Exits& exits, const ui::CourseEntry& course)
    : bench_(bench), showsHint_(course.hint) {
    countOpening();
    stepController_ = add<StepControllerCourse>(*this, exits);
    // Called from here because onInit is virtual: in the base constructor the course's override
    // would not run.
    stepController_->onInit();
    const Group& courseGroup =
        car::save::load(*this, car::CarFolder::ofCourse(course.key).document(), car::LoadType::Course);
    bench.buildGroup = display::newGroup(*this);
    Group& topGroup = display::newGroup(*this);
    for (car::Piece* piece : car::piecesOf(courseGroup)) ghosts_.push_back(&piece->attach<Ghost>(*piece, topGroup));

    rules_.emplace(bench, *this);
    toolbar_ = add<CourseBuildToolbar>(
        ghosts_, [this](PaletteCard& card) { return newPiece(static_cast<CourseCard&>(card)); },
        std::bind_front(&CourseBuild::onPieceTouch, this));
    bench.toolbarGroup = toolbar_;
    bench.tempGroup = display::newGroup(*this);
}

car::Piece* CourseBuild::newPiece(CourseCard& card) {
    Ghost* tie = card.firstFree();
    if (dragged_ || !tie) return nullptr;
    car::Piece& piece = tie->piece.isBrick()
                            ? car::config::createMeshBlock(*bench_.tempGroup, card.name, bench_.grids.cell())
                            : car::config::createBlock(*bench_.tempGroup, card.name);
    piece.setScale(tie->piece.scales());
    piece.attach<Handout>(card, *tie);
    tie->isUsed = true;
    return &piece;
}

bool CourseBuild::onPieceTouch(car::Piece& piece, const TouchEvent& event) {
    if (dragged_ && dragged_ != &piece) return false;
    Grip& grip = Grip::of(piece);
    switch (grip.follow(piece, event)) {
        case Grip::Step::None: return grip.isHeld();
        case Grip::Step::Began: beginDrag(piece, grip.position()); break;
        case Grip::Step::FirstMove: bench_.sndMgr.blockPick(); [[fallthrough]];
        case Grip::Step::Move: rules_->move(piece, grip.position()); break;
        case Grip::Step::Ended: endDrag(piece, grip.position()); break;
    }
    return true;
}

void CourseBuild::beginDrag(car::Piece& piece, Vec2 finger) {
    dragged_ = piece;
    rules_->begin(piece, finger);
    rules_->checkOrder(piece);
    const Handout& handout = Handout::of(piece);
    // A piece that covers a ghost is led back to it; another is led to the card's first uncovered
    // one.
    const Ghost* aim = handout.fitBlock ? handout.fitBlock : handout.card.firstUncovered();
    if (aim && showsHint_) dashedLine_ = aim->createDashedLine(*this);
}

void CourseBuild::endDrag(car::Piece& piece, Vec2 finger) {
    // Cleared before the early returns below, or newPiece would refuse every later piece.
    dragged_.reset();
    removeObject(dashedLine_);
    rules_->finishMove(piece, finger);
    const Placement& placement = Placement::of(piece);
    if (placement.flag) {
        bench_.sndMgr.blockVanish1();
        return returnToPalette(piece);
    }
    bench_.buildGroup->insert(piece);
    // A true check refuses the place. A piece that has lain somewhere goes back there, and a ghost
    // it covered stays covered; one that never has goes to the palette.
    if (!rules_->check(piece)) {
        place(piece);
    } else if (placement.originPos) {
        piece.setPosition(*placement.originPos);
    } else {
        bench_.sndMgr.blockVanish2();
        return returnToPalette(piece);
    }
    piece.setAlpha(1);
    rules_->checkOrderAtDrop(piece);
}

void CourseBuild::place(car::Piece& piece) {
    Handout& handout = Handout::of(piece);
    const Ghost* before = handout.fitBlock;
    handout.cover(handout.card.firstFitting(piece));
    if (!handout.fitBlock) {
        bench_.sndMgr.blockPlace();
    } else if (handout.fitBlock != before) {
        // The new ghost is already covered here, so it counts among the fits. A drop on the same
        // ghost as before makes no sound.
        std::ranges::all_of(ghosts_, &Ghost::isFitOK) ? bench_.sndMgr.blockPlaceAllOk() : bench_.sndMgr.blockPlaceOk();
    }
    Placement::of(piece).originPos = piece.position();
    updateCard(handout.card);
}

void CourseBuild::returnToPalette(car::Piece& piece) {
    Handout& handout = Handout::of(piece);
    handout.cover(nullptr);
    // A piece handed out for ghost A but dropped on ghost B uses A and covers B, so B is uncovered
    // and A is freed.
    handout.tiedItem.isUsed = false;
    updateCard(handout.card);
    // The handout is attached to the piece, so it is read before the piece goes.
    piece.removeSelf();
}

void CourseBuild::updateCard(CourseCard& card) {
    toolbar_->setCardVisible(card, card.firstFree() != nullptr);
    setCanGoToNextStep(toolbar_->isUsedUp());
}

}  // namespace tolvo::workshop
