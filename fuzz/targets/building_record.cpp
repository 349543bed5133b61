// "record.json": replayed, and then taken up for the car that the replay has built.

#include <nlohmann/json.hpp>

#include "car/document/car_data.h"
#include "car/record/operation_player.h"
#include "car/record/operation_record.h"
#include "fuzz/support/target.h"
#include "tools/simulator/driver.h"

namespace tolvo::fuzz {
namespace {

using namespace car;

constexpr double kReplayMs = 4000;

/// Builds with two pieces of the car, in every kind of step.
RecordData recordOf(const CarData& document) {
    RecordData record;
    // Needs a car with at least one piece; a car of one piece gives it twice.
    for (const CarPiece& piece : {document.children.front(), document.children.back()}) {
        record.data.emplace_back(AddStep{piece.name, piece.blockType, piece.scale, piece.position});
    }
    // Two pieces are added and one is deleted, so the replay ends with something on the stage to
    // compare.
    record.data.insert(record.data.end(),
                       {MoveStep{0, {500, 600}}, ScaleStep{1, {0.5, 0.5}}, OrderStep{0, {1, 0}}, DeleteStep{0}});
    return record;
}

}  // namespace

Seeds seeds() {
    Seeds records;
    for (const std::string& text : bakedFiles({"assets/course"}, "data.json")) {
        records.push_back(json::encode(toJson(recordOf(parseCarData(Json::parse(text)).value()))));
    }
    return records;
}

void run(std::string_view input) {
    // Text that is not JSON goes on as a null value, so parseRecord alone decides what is refused.
    const std::optional<RecordData> record = parseRecord(json::parse(input).value_or(Json()));
    if (!record) return;

    auto& player = stage().add<OperationPlayer>();
    player.setData(record->data);
    // A record without steps counts as done from the start, so the wait does not hang on the
    // callback.
    bool isDone = record->data.empty();
    player.play(1, [&] { isDone = true; });
    // Running out of time is no finding. The replay is then stopped where it stands, and the
    // comparison below has to hold for the half-built car too.
    std::ignore = sim::waitUntil([&] { return isDone; }, kReplayMs);
    player.stop();

    OperationRecord recorder;
    recorder.setData(record, player);
    recorder.catchUpWith(player);
    // Compares only the number of pieces, not their kinds or places.
    require(outcomeOf(recorder.getData().data).size() == piecesOf(player).size(), "the record builds another car");
}

}  // namespace tolvo::fuzz
