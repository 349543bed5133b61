/*
 * Keeps a list of building steps in line with the pieces of a car. Edits come in through `record`,
 * which gives a piece its id at the add and names it by that id in later steps. `setData` takes up
 * a saved list whose outcome fits the pieces, or else writes a new one, and then stores the state
 * that later moves and scales are measured against. `catchUpWith` works out where the list leads
 * and appends the differences.
 */
#include "car/record/operation_record.h"

#include <algorithm>

namespace tolvo::car {
namespace {

std::vector<int> idsOf(const std::vector<Piece*>& pieces) {
    std::vector<int> ids;
    for (const Piece* piece : pieces) {
        if (piece->operationId) ids.push_back(*piece->operationId);
    }
    return ids;
}

std::vector<int> idsOf(const std::vector<RecordedPiece>& pieces) {
    std::vector<int> ids;
    ids.reserve(pieces.size());
    for (const RecordedPiece& piece : pieces) ids.push_back(piece.id);
    return ids;
}

/// The last order step, from which the pieces that were deleted after it are taken; null without one.
const OrderStep* shortenLastOrder(std::vector<OperationStep>& steps) {
    // Going backwards, the deletes are met before the order step that they follow. With an order
    // of 0, 1, 2 and then a delete of 1, the order becomes 0, 2.
    std::vector<int> deleted;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (const auto* deletion = std::get_if<DeleteStep>(&*step)) deleted.push_back(deletion->id);
        if (auto* order = std::get_if<OrderStep>(&*step)) {
            for (const int id : deleted) std::erase(order->ids, id);
            return order;
        }
    }
    return nullptr;
}

}  // namespace

void OperationRecord::record(Piece& piece, Operation operation) {
    // The two sides are equal in both cases to refuse: an add with an id, and any other operation
    // without one.
    if (piece.isRecordedAsDeleted || piece.operationId.has_value() == (operation == Operation::Add)) return;
    std::vector<OperationStep>& steps = record_.data;
    switch (operation) {
        case Operation::Add:
            steps.emplace_back(AddStep{piece.name, piece.blockType, piece.scales(), piece.position()});
            piece.operationId = nextId_++;
            break;
        case Operation::Move:
            if (piece.position() != piece.operationMove.position)
                steps.emplace_back(MoveStep{*piece.operationId, piece.position()});
            break;
        case Operation::Scale:
            if (piece.scales() != piece.operationMove.scale)
                steps.emplace_back(ScaleStep{*piece.operationId, piece.scales()});
            break;
        case Operation::Order:
            // A removed piece has no parent, and so no build whose order could be listed.
            if (piece.parent()) steps.emplace_back(OrderStep{*piece.operationId, idsOf(piecesOf(*piece.parent()))});
            break;
        case Operation::Delete:
            steps.emplace_back(DeleteStep{*piece.operationId});
            piece.isRecordedAsDeleted = true;
            break;
    }
}

void OperationRecord::setData(std::optional<RecordData> saved, Group& buildGroup) {
    const std::vector<Piece*> pieces = piecesOf(buildGroup);
    if (!saved || !takeUp(std::move(*saved), pieces)) startAnew(pieces);
    for (int index = 0; Piece * piece : pieces) {
        piece->operationMove = {piece->position(), piece->scales(), index, index};
        ++index;
    }
}

void OperationRecord::catchUpWith(Group& buildGroup) {
    const std::vector<Piece*> pieces = piecesOf(buildGroup);
    for (Piece* piece : pieces) record(*piece, Operation::Add);

    std::vector<OperationStep>& steps = record_.data;
    // The outcome is a separate list, worked out before the loop, so appending to `steps` does not
    // disturb the iteration.
    for (const auto& [id, state] : outcomeOf(steps)) {
        const auto match = std::ranges::find(pieces, std::optional(id), &Piece::operationId);
        if (match == pieces.end()) {
            steps.emplace_back(DeleteStep{id});
            continue;
        }
        const Piece& piece = **match;
        // Measured against the replay's result, not `operationMove`, so a shift that was never
        // recorded shows up here.
        if (piece.position() != state.position) steps.emplace_back(MoveStep{id, piece.position()});
        if (piece.scales() != state.scale) steps.emplace_back(ScaleStep{id, piece.scales()});
    }
    if (!pieces.empty() && idsOf(outcomeOf(steps)) != idsOf(pieces)) record(*pieces.back(), Operation::Order);
}

bool OperationRecord::takeUp(RecordData saved, const std::vector<Piece*>& pieces) {
    // This changes the saved list itself, and `order` points into it, so `order` must be used
    // before `saved` is moved away.
    const OrderStep* order = shortenLastOrder(saved.data);
    const std::vector<RecordedPiece> outcome = outcomeOf(saved.data);
    const auto isSamePiece = [](const RecordedPiece& recorded, const Piece* piece) {
        return recorded.state.name == piece->name;
    };
    // A count alone could match by chance, and the steps to come would then move the wrong pieces.
    if (!order || order->ids != idsOf(outcome) || !std::ranges::equal(outcome, pieces, isSamePiece)) return false;

    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->operationId = outcome[i].id;
    const auto isAdd = [](const OperationStep& step) { return std::holds_alternative<AddStep>(step); };
    // Deleted pieces count too: five adds and two deletes leave three pieces, yet the next id is
    // 5.
    nextId_ = static_cast<int>(std::ranges::count_if(saved.data, isAdd));
    record_ = std::move(saved);
    return true;
}

void OperationRecord::startAnew(const std::vector<Piece*>& pieces) {
    *this = {};
    for (Piece* piece : pieces) {
        // With its old id still set, `record` would refuse the add.
        piece->operationId.reset();
        record(*piece, Operation::Add);
    }
    // `takeUp` refuses a list without an order step, so even a car without pieces gets one.
    record_.data.emplace_back(OrderStep{nextId_, idsOf(pieces)});
}

}  // namespace tolvo::car
