#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "car/catalogue/piece_name.h"
#include "engine/core/geometry.h"
#include "engine/files/json.h"

namespace tolvo::car {

/// A piece was placed for the first time. Ids number these steps, from 0.
struct AddStep {
    std::string name;
    BlockType blockType = BlockType::Block;
    Vec2 scale{1, 1};
    Vec2 position;

    bool operator==(const AddStep&) const = default;
};

struct MoveStep {
    int id = 0;
    Vec2 position;

    bool operator==(const MoveStep&) const = default;
};

struct ScaleStep {
    int id = 0;
    Vec2 scale{1, 1};

    bool operator==(const ScaleStep&) const = default;
};

/// The drawing order changed at the drop of the piece `id`.
struct OrderStep {
    int id = 0;
    /// Every piece of the build, back to front.
    std::vector<int> ids;

    bool operator==(const OrderStep&) const = default;
};

struct DeleteStep {
    int id = 0;

    bool operator==(const DeleteStep&) const = default;
};

using OperationStep = std::variant<AddStep, MoveStep, ScaleStep, OrderStep, DeleteStep>;

/// The building record, "record.json".
struct RecordData {
    /// Many hours of building.
    static constexpr std::size_t kMaxSteps = 50000;

    std::string version = "1.0";
    std::vector<OperationStep> data;

    bool operator==(const RecordData&) const = default;
};

/// Records are downloaded, so a bad step is left out. A bad "add" stays, as a piece without a name, since the ids
/// after it count on it. Nothing for a value that has no list of steps.
std::optional<RecordData> parseRecord(const Json& document);
/// The same for a file; nothing when it is missing or damaged.
std::optional<RecordData> readRecord(const FilePath& file);
Json toJson(const RecordData& record);

/// A piece as some steps leave it.
struct RecordedPiece {
    int id = 0;
    AddStep state;
};

/// The car that a replay of the steps ends with, back to front.
std::vector<RecordedPiece> outcomeOf(const std::vector<OperationStep>& steps);

}  // namespace tolvo::car
