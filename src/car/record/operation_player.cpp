/*
 * Replays a building record against the clock. `play` clears away the last replay and sets an
 * interval timer, whose `tick` hands one step to the `read` for its kind. Steps name a piece by
 * its index in `replayed_`, so an add appends an entry even when its picture fails. Adds, moves
 * and deletes start a tween through `fly`, and ticks pass idly until that tween has ended.
 */
#include "car/record/operation_player.h"

#include "car/catalogue/config.h"
#include "engine/core/random.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/log/logger.h"

namespace tolvo::car {
namespace {

constexpr double kAddMs = 200;
constexpr double kMoveMs = 80;
constexpr double kDeleteMs = 300;
constexpr double kDeletedAlpha = 0.5;
/// How far to either side of the centre a piece may come in or go out.
constexpr int kSpread = 768;
constexpr Size kErrorPieceSize{2, 2};

double randomX() {
    return screen().CX + rng().integer(-kSpread, kSpread);
}

Piece& makePiece(Group& parent, const AddStep& step) {
    return step.blockType == BlockType::Block ? config::createMeshBlockThumb(parent, step.name, config::liveCell())
                                              : config::createBlockThumb(parent, step.name);
}

// Keeps the place of a piece whose picture could not be made. Without an entry, the ids of the
// later pieces would shift by one.
Piece& makeErrorPiece(Group& parent, const AddStep& step) {
    Piece& piece = parent.add<Piece>(step.name);
    piece.addView<Rect>(kErrorPieceSize);
    piece.isVisible = false;
    return piece;
}

}  // namespace

OperationPlayer::OperationPlayer(const FilePath& record) {
    if (record.name.ends_with("record.json")) steps_ = readRecord(record).value_or(RecordData{}).data;
}

void OperationPlayer::play(double intervalMs, Callback done) {
    stop();
    // The list is emptied here, so the ids of the new run count from 0 again.
    for (const Replayed& earlier : std::exchange(replayed_, {})) removeObject(earlier.piece);
    nextStep_ = 0;
    timerMgr_.setInterval(intervalMs,
                          [this, done = std::move(done)](const TimerEvent& event) { tick(event.timer, done); });
}

void OperationPlayer::stop() {
    timerMgr_.cancelAll();
    transMgr_.cancelAll();
}

void OperationPlayer::tick(const Timer& timer, const Callback& done) {
    // With the default interval of 20 ms, the 200 ms flight of an add lets about ten ticks go by
    // before the next step.
    if (flight_.isActive()) return;
    // Reached when there is nothing to read, as after `play` without steps; `done` is not called.
    if (nextStep_ >= steps_.size()) {
        timer.cancel();
        return debugLine("Operation play error! Empty data!");
    }
    std::visit([this](const auto& step) { read(step); }, steps_[nextStep_++]);
    if (nextStep_ < steps_.size()) return;
    timer.cancel();
    debugLine("Operation play complete!");
    if (done) done();
}

void OperationPlayer::read(const AddStep& step) {
    Piece* shown = tryToMake([&]() -> Piece& { return makePiece(*this, step); });
    Piece& piece = shown ? *shown : makeErrorPiece(*this, step);
    piece.blockType = step.blockType;
    piece.operationId = static_cast<int>(replayed_.size());
    piece.setScale(step.scale);
    piece.setPosition({randomX(), screen().B + piece.height() / 2});
    replayed_.push_back({.piece = piece, .isError = shown == nullptr});
    if (shown) fly(piece, {.time = kAddMs, .x = step.position.x, .y = step.position.y});
}

void OperationPlayer::read(const MoveStep& step) {
    if (Piece* piece = findShown(step.id)) fly(*piece, {.time = kMoveMs, .x = step.position.x, .y = step.position.y});
}

void OperationPlayer::read(const ScaleStep& step) {
    if (Piece* piece = find(step.id)) piece->setScale(step.scale);
}

void OperationPlayer::read(const OrderStep& step) {
    for (const int id : step.ids) {
        // Each piece goes in front of the ones before it, so for ids 2, 0, 1 piece 1 ends on top.
        if (Piece* piece = find(id)) piece->toFront();
    }
}

// The entry stays in `replayed_` after the piece has flown out, which keeps the later ids right.
void OperationPlayer::read(const DeleteStep& step) {
    Piece* piece = findShown(step.id);
    if (!piece) return;
    fly(*piece, {.time = kDeleteMs,
                 .x = randomX(),
                 .y = screen().T - piece->height() / 2,
                 .alpha = kDeletedAlpha,
                 .onComplete = [piece] { piece->removeSelf(); }});
}

Piece* OperationPlayer::find(int id) const {
    // Ids come from the record, so one that is out of range finds nothing and its step has no
    // effect.
    return id >= 0 && id < std::ssize(replayed_) ? replayed_[id].piece.get() : nullptr;
}

Piece* OperationPlayer::findShown(int id) const {
    Piece* piece = find(id);
    return piece && !replayed_[id].isError ? piece : nullptr;
}

void OperationPlayer::fly(Piece& piece, Tween flight) {
    flight.easing = easing::inOutQuart;
    flight_ = transMgr_.add(piece, std::move(flight));
}

}  // namespace tolvo::car
