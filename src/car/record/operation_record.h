#pragma once

#include <optional>

#include "car/catalogue/piece.h"
#include "car/record/operation_step.h"

namespace tolvo::car {

enum class Operation { Add, Move, Scale, Order, Delete };

/// Writes down how a car is built, so that it can be replayed.
class OperationRecord {
public:
    /// Appends the step, unless it changes nothing: a move and a scale are measured against the piece's
    /// `operationMove`. Only an add is taken for a piece that has had none, and nothing after its delete, which may be
    /// recorded just after its removal.
    void record(Piece& piece, Operation operation);

    const RecordData& getData() const { return record_; }

    /// Goes on with a saved record for the reopened car in `buildGroup`. Without one, or when it does not fit the
    /// pieces, the record starts anew with the car being built in one go.
    void setData(std::optional<RecordData> saved, Group& buildGroup);

    /// Appends whatever a replay still lacks to end in the build as it stands: a car reopened on another screen, for
    /// one, has moved without a step.
    void catchUpWith(Group& buildGroup);

private:
    bool takeUp(RecordData saved, const std::vector<Piece*>& pieces);
    void startAnew(const std::vector<Piece*>& pieces);

    RecordData record_;
    int nextId_ = 0;
};

}  // namespace tolvo::car
