/*
 * Carries a loose piece between the bar and the level and keeps the selection in step. A drag on
 * the list makes a piece through pullOut, its touches then go to the grip, and the grip's events
 * come back here to select, place or delete it. The tool kit's target is the one record of what is
 * selected, so deletion works on that target.
 */
#include "track/toolbar/build_toolbar.h"

namespace tolvo::track {

BuildToolbar::BuildToolbar(const std::vector<LevelItem>& loosePieces, LevelView& view, BuildGroup& placed,
                           std::shared_ptr<BuildSoundManager> sounds)
    : view_(view),
      placed_(placed),
      sounds_(std::move(sounds)),
      bar_(add<PieceBar>(loosePieces)),
      toolKit_(add<ToolKit>([this] { deleteTarget(); })) {
    bar_->list().attachNewCardRender([this](DisplayObject& item) { return pullOut(static_cast<BarItem&>(item)); });
    // The last argument tells the grip whether the piece is selected already, in which case it
    // follows without a long press.
    bar_->list().onNewDragTouch([this](DisplayObject& piece, const ui::DragTouch& event) {
        return grip_.touch(static_cast<BarPiece&>(piece), event, toolKit_->getTarget() == &piece);
    });
    grip_.pickedUp.listen(*this, [this](BarPiece& piece) {
        toolKit_->setTarget(&piece);
        // This must follow setTarget, which shows the kit.
        toolKit_->setVisibility(false);
    });
    grip_.startedMoving.listen(*this, [this] {
        sounds_->blockPick();
        toolKit_->setVisibility(false);
    });
    grip_.dropped.listen(*this, [this](BarPiece& piece) { drop(piece); });
    setOpen(false);
}

void BuildToolbar::admit(BarPiece& piece) {
    // The middle of the block's lower edge decides whether the piece has arrived.
    const Vec2 foot = piece.tiedBlock().contentBounds().at(Vec2{0.5, 1});
    if (!piece.firstStep || !view_->viewBoundary.contains(foot)) return;
    piece.firstStep = false;
    placed_->take(piece);
    // Until now the piece carried the ground's scale, set in pullOut; among the placed pieces its
    // own size goes back to 1.
    piece.setMagnification(1);
}

void BuildToolbar::deselect() {
    // Asked before letGo, which clears the held piece and so makes isDragging false.
    if (grip_.isDragging()) deleteTarget();
    grip_.letGo();
    toolKit_->setTarget(nullptr);
}

void BuildToolbar::setOpen(bool isOpen) {
    isOpen_ = isOpen;
    deselect();
    isOpen ? bar_->slideIn() : bar_->slideOut();
}

BarPiece* BuildToolbar::pullOut(BarItem& item) {
    if (!isOpen_ || !item.isVisible || grip_.isHeld()) return nullptr;
    auto& piece = add<BarPiece>(item);
    piece.setMagnification(view_->ground().xScale());
    piece.translate(piece.localToContent() - piece.center());
    piece.tap.listen(piece, [this, &piece](const TapEvent& event) { return onTap(piece, event.position); });
    // As the target, the new piece counts as selected when the grip takes it, so it can be dragged
    // at once.
    toolKit_->setTarget(&piece);
    toolKit_->setVisibility(false);
    return &piece;
}

bool BuildToolbar::onTap(BarPiece& piece, Vec2 point) {
    if (grip_.isHeld() || piece.stopReceiveTouchEvent || !piece.isHitAt(point)) return false;
    toolKit_->setTarget(&piece);
    return true;
}

void BuildToolbar::drop(BarPiece& piece) {
    admit(piece);
    // A piece that admit turned down still has firstStep set, and goes back to the bar.
    if (piece.firstStep) return deleteTarget();
    sounds_->blockPlace();
    piece.snap();
    bar_->setTaken(*piece.tiedSelectObj, true);
    toolKit_->setVisibility(true);
    // Measured after snap, so the resting place counts; deleting here also reverses the setTaken
    // above.
    if (!view_->viewBoundary.contains(piece.center())) deleteTarget();
}

void BuildToolbar::deleteTarget() {
    BarPiece* piece = toolKit_->getTarget();
    if (!piece) return;
    grip_.letGo();
    // The target is cleared while the piece still exists, so that it gets its full alpha back.
    // removeSelf comes last, because the bar item is reached through the piece.
    toolKit_->setTarget(nullptr);
    sounds_->blockVanish();
    bar_->setTaken(*piece->tiedSelectObj, false);
    piece->removeSelf();
}

}  // namespace tolvo::track
