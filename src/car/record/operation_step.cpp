/*
 * Turns a building record from JSON into typed steps and back, and works out the car that the
 * steps lead to. `readRecord` loads the file for `parseRecord`, which passes each entry to
 * `parseStep`. `toJson` writes the same array layout through `StepWriter`. `outcomeOf` feeds the
 * steps in order to one `Outcome`, which keeps a slot for each add at the index that is the
 * piece's id.
 */
#include "car/record/operation_step.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "car/document/car_data.h"
#include "car/document/checked_values.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::car {
namespace {

using Elements = std::span<const Json>;

// The elements are the kind, name, block type, scale x and y, and position x and y.
AddStep parseAdd(Elements step) {
    if (step.size() < 7) return {};
    const auto name = json::text(step[1]);
    const auto scale = checked::scale(step[3], step[4]);
    const auto position = checked::position(step[5], step[6]);
    if (!name || !scale || !position) return {};
    // A missing or unknown type falls back on the one that goes with the name.
    const auto type = blockTypeNamed(json::text(step[2]).value_or(""));
    return {*name, type.value_or(config::getBlockType(*name)), *scale, *position};
}

OrderStep parseOrder(int id, Elements ids) {
    OrderStep order{.id = id};
    for (const Json& element : ids.first(std::min(ids.size(), CarData::kMaxPieces))) {
        if (const auto listed = json::integer(element)) order.ids.push_back(*listed);
    }
    return order;
}

std::optional<OperationStep> parseStep(Elements step) {
    if (step.empty()) return std::nullopt;
    const Json& kind = step[0];
    if (kind == "add") return parseAdd(step);

    const auto id = step.size() >= 2 ? json::integer(step[1]) : std::nullopt;
    if (!id) return std::nullopt;
    if (kind == "delete") return DeleteStep{*id};
    if (kind == "order") return parseOrder(*id, step.subspan(2));
    if (step.size() < 4) return std::nullopt;
    // A move or scale whose numbers fail their check falls through to the end, as does an unknown
    // kind.
    if (const auto position = checked::position(step[2], step[3]); position && kind == "move")
        return MoveStep{*id, *position};
    if (const auto scale = checked::scale(step[2], step[3]); scale && kind == "scale") return ScaleStep{*id, *scale};
    return std::nullopt;
}

struct StepWriter {
    Json operator()(const AddStep& step) const {
        return {"add", step.name, nameOf(step.blockType), step.scale.x, step.scale.y, step.position.x, step.position.y};
    }
    Json operator()(const MoveStep& step) const { return {"move", step.id, step.position.x, step.position.y}; }
    Json operator()(const ScaleStep& step) const { return {"scale", step.id, step.scale.x, step.scale.y}; }
    Json operator()(const DeleteStep& step) const { return Json::array({"delete", step.id}); }
    Json operator()(const OrderStep& step) const {
        Json elements = Json::array({"order", step.id});
        for (const int id : step.ids) elements.push_back(id);
        return elements;
    }
};

/// A replay without pictures.
class Outcome {
public:
    void operator()(const AddStep& step) {
        const int id = static_cast<int>(slots_.size());
        slots_.push_back({.piece = {id, step}, .layer = ++topLayer_});
    }
    void operator()(const MoveStep& step) {
        if (Slot* slot = find(step.id)) slot->piece.state.position = step.position;
    }
    void operator()(const ScaleStep& step) {
        if (Slot* slot = find(step.id)) slot->piece.state.scale = step.scale;
    }
    void operator()(const DeleteStep& step) {
        // A flag and not an erase, which would shift the ids of the later slots.
        if (Slot* slot = find(step.id)) slot->isDeleted = true;
    }
    // Adds 0, 1, 2 take layers 1, 2, 3. An order of 2, 0, 1 then gives piece 2 layer 4, piece 0
    // layer 5 and piece 1 layer 6. Pieces that are not listed keep their lower layers.
    void operator()(const OrderStep& step) {
        for (const int id : step.ids) {
            if (Slot* slot = find(id)) slot->layer = ++topLayer_;
        }
    }

    // Sorting breaks the match between index and id, so no step may be applied afterwards; that is
    // why it takes an outcome that is being given up.
    std::vector<RecordedPiece> pieces() && {
        std::ranges::sort(slots_, {}, &Slot::layer);
        std::vector<RecordedPiece> standing;
        for (Slot& slot : slots_) {
            if (!slot.isDeleted) standing.push_back(std::move(slot.piece));
        }
        return standing;
    }

private:
    struct Slot {
        RecordedPiece piece;
        std::size_t layer = 0;
        bool isDeleted = false;
    };

    // Parsing does not compare ids with the number of adds, so one without a slot is ignored here.
    Slot* find(int id) { return id >= 0 && id < std::ssize(slots_) ? &slots_[id] : nullptr; }

    /// By id.
    std::vector<Slot> slots_;
    std::size_t topLayer_ = 0;
};

}  // namespace

std::optional<RecordData> parseRecord(const Json& document) {
    const auto steps = json::list(document, "data");
    if (!steps) return std::nullopt;
    RecordData record;
    record.version = json::text(document, "version").value_or(record.version);
    // A record that is too long loses its end, not its beginning, so the ids in the kept steps
    // still hold. An entry that is not a list is read as an empty step and dropped.
    for (const Json& entry : steps->first(std::min(steps->size(), RecordData::kMaxSteps))) {
        if (auto step = parseStep(json::list(entry).value_or(Elements()))) record.data.push_back(std::move(*step));
    }
    return record;
}

std::optional<RecordData> readRecord(const FilePath& file) {
    return parseRecord(Data().loadJson(file.name, file.base).value_or(Json()));
}

Json toJson(const RecordData& record) {
    Json steps = Json::array();
    for (const OperationStep& step : record.data) steps.push_back(std::visit(StepWriter{}, step));
    // Pairs that open with a string make nlohmann build an object here, not an array of arrays.
    return {{"version", record.version}, {"data", std::move(steps)}};
}

std::vector<RecordedPiece> outcomeOf(const std::vector<OperationStep>& steps) {
    Outcome outcome;
    for (const OperationStep& step : steps) std::visit(outcome, step);
    return std::move(outcome).pieces();
}

}  // namespace tolvo::car
