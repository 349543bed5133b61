/*
 * Checks the record of how a car was built: what goes into it, how it is saved and continued, and
 * how a player replays it. OperationRecord turns the changes of a sample build into steps that
 * name pieces by number, saveBuild() stores them with the car, and OperationPlayer rebuilds the
 * pieces as its own children. Most comparisons use looksOf(), so a replay counts as right when its
 * pieces have the same names, places, scales and order as the build.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "car/document/loaders.h"
#include "car/record/operation_player.h"
#include "car/record/operation_record.h"
#include "engine/time/clock.h"
#include "tests/car/support/car_test.h"
#include "tests/car/support/sample_build.h"

namespace tolvo::car {
namespace {

using testing::ElementsAre;

class BuildingRecord : public CarTest {
protected:
    /// Adds the sample's pieces, raises the chimney to the top and deletes the first wheel.
    void buildWithHistory() {
        for (Piece* piece : pieces) record.record(*piece, Operation::Add);
        // The piece is raised before the step is recorded, so that the record sees the new order.
        pieces[2]->toFront();
        record.record(*pieces[2], Operation::Order);
        pieces[3]->removeSelf();
        record.record(*pieces[3], Operation::Delete);
    }

    static std::vector<std::string> replayOf(const CarFolder& folder) {
        auto& player = stage().add<OperationPlayer>(folder.record());
        player.play();
        // Long enough for the few steps of these records to finish at the player's own pace; looks
        // taken earlier would catch pieces in flight.
        sim::waitMs(4000);
        return looksOf(player);
    }

    static std::vector<int> idsIn(const Group& group) {
        std::vector<int> ids;
        // value() throws for a piece without a number, so an unnumbered piece fails the test.
        for (const Piece* piece : piecesOf(group)) ids.push_back(piece->operationId.value());
        return ids;
    }

    static std::vector<OperationStep> steps(const char* text) {
        return parseRecord({{"data", Json::parse(text)}})->data;
    }

    Group& build = sampleBuild();
    // Must stay below build, since members are initialized in the order of their declaration.
    std::vector<Piece*> pieces = piecesOf(build);
    OperationRecord record;
};

TEST_F(BuildingRecord, HoldsOnlyWhatChangesAPieceBetweenItsAddAndItsDelete) {
    Piece& wheel = *pieces[3];
    // Beside a brick of this screen's grid.
    const Vec2 placed = wheel.position();
    const auto recordAll = [&] {
        // Add comes last, so in the first round the move and the scale meet a piece that is not in
        // the record yet, and leave no step.
        for (const Operation each : {Operation::Move, Operation::Scale, Operation::Add}) record.record(wheel, each);
    };
    recordAll();
    // With the present place and size noted as the last recorded ones, the next round has no
    // change to record, and its add is a repeat.
    wheel.operationMove = {wheel.position(), wheel.scales()};
    recordAll();
    wheel.setPosition({1, 2});
    wheel.setScale({0.25, 0.5});
    recordAll();
    record.record(wheel, Operation::Order);
    record.record(wheel, Operation::Delete);
    record.record(wheel, Operation::Delete);
    recordAll();

    // Four rounds and three single calls leave five steps. The wheel has number 0, as numbers
    // follow the order of adding and not the place in the build. Doubled braces are fmt's way to
    // write a single one.
    EXPECT_EQ(toJson(record.getData()), Json::parse(fmt::format(R"({{"version": "1.0", "data": [
        ["add", "equips-tire-1-3", "wheel", 0.4, 0.4, {}, {}], ["move", 0, 1, 2], ["scale", 0, 0.25, 0.5],
        ["order", 0, 0], ["delete", 0]]}})",
                                                                placed.x, placed.y)));
}

TEST_F(BuildingRecord, GoesOnInAReopenedCarAndReplaysToWhatWasSaved) {
    buildWithHistory();
    const CarFolder first = CarFolder::saved(saveBuild(build, &record).value());
    // Five adds, one order and one delete.
    EXPECT_EQ(readRecord(first.record())->data.size(), 7U);
    EXPECT_EQ(replayOf(first), looksOf(build));

    Group& reopened = save::load(stage(), first.document());
    OperationRecord continued;
    continued.setData(readRecord(first.record()), reopened);
    continued.record(addLoosePiece(reopened, "pasters-star-nil-37", {700, 900}, 0.5), Operation::Add);
    // The new piece gets 5; the 3 of the deleted wheel is not given out again.
    EXPECT_THAT(idsIn(reopened), ElementsAre(0, 1, 4, 2, 5));
    // Index 5 is the order step, after the five adds. The deleted wheel's 3 is missing from its
    // list.
    EXPECT_EQ(continued.getData().data.at(5), OperationStep(OrderStep{2, {0, 1, 4, 2}}));

    // Changes that nobody recorded.
    reopened.child(0).translate({63, 0});
    reopened.child(2).setScale(0.3);
    reopened.child(2).toFront();
    reopened.child(1).removeSelf();
    const CarFolder second = CarFolder::saved(saveBuild(reopened, &continued).value());
    // The replay can match only if saving also brings the unrecorded changes into the record.
    EXPECT_EQ(replayOf(second), looksOf(reopened));
}

TEST_F(BuildingRecord, StartsAnewWhenItDoesNotFitTheCar) {
    buildWithHistory();
    const RecordData saved = record.getData();
    const auto expectAnew = [&](const std::optional<RecordData>& given, const OrderStep& order) {
        record.setData(given, build);
        EXPECT_EQ(idsIn(build), order.ids);
        // One add for each piece and a closing order step: four pieces make five steps.
        EXPECT_EQ(record.getData().data.size(), order.ids.size() + 1);
        EXPECT_EQ(record.getData().data.back(), OperationStep(order));
    };
    expectAnew(std::nullopt, {4, {0, 1, 2, 3}});
    // The saved order now differs from the car's, so the pieces are numbered afresh from back to
    // front.
    pieces[0]->toFront();
    expectAnew(saved, {4, {0, 1, 2, 3}});
    pieces[0]->removeSelf();
    expectAnew(saved, {3, {0, 1, 2}});
}

TEST_F(BuildingRecord, AReplayWaitsForEachFlightAndCanBeStopped) {
    auto& player = stage().add<OperationPlayer>();
    player.play(20, [] { ADD_FAILURE() << "there are no steps"; });
    sim::waitMs(100);

    player.setData(steps(R"([["add", "equips-tire-1-3", "wheel", 1, 1, 5, 6], ["move", 0, 7, 8], ["delete", 0]])"));
    std::optional<double> took;
    // The start is taken as the callback is made, just before play() runs.
    player.play(20, [&, start = gameClock().now()] { took = gameClock().now() - start; });
    sim::waitMs(20);
    // A new piece starts its flight from below the screen's bottom edge.
    EXPECT_GE(player.child(0).y(), screen().B);
    ASSERT_TRUE(sim::waitUntil([&] { return took.has_value(); }));
    EXPECT_NEAR(*took, 20 + 200 + 80 + 40, 40);

    // The end was reported while the deleted piece was still flying off, so stop() catches it
    // above the screen's top, on its way.
    sim::waitMs(150);
    player.stop();
    const Vec2 frozen = player.child(0).position();
    sim::waitMs(500);
    EXPECT_EQ(player.child(0).position(), frozen);
    EXPECT_LT(frozen.y, 0);
}

TEST_F(BuildingRecord, BadStepsDoNotUpsetTheGoodOnes) {
    auto& player = stage().add<OperationPlayer>();
    player.setData(
        steps(R"([7, [], ["add", "equips-tire-1-3", "wheel", 1, 1, "x", 0], ["add", "../../x", "block", 1, 1, 0, 0],
        ["add", "equips-tire-1-3", "wheel", 1, 1, 5, 6], ["move", 2, 7, 8], ["move", 2, 1e300, 0], ["move", -1, 0, 0],
        ["scale", 2, 0, 0], ["scale", 2], ["spin", 2, 3, 3], ["delete", 99], ["delete", 2.5], ["delete", 0],
        ["order", 0, "x", 2, 1, 0, 99]])"));
    player.play();
    sim::waitMs(1000);
    // The two bad adds still take numbers 0 and 1 as hidden pieces, so that number 2 in later
    // steps means the good wheel. The order step loses its "x" and 99 and leaves 2, 1, 0.
    EXPECT_THAT(idsIn(player), ElementsAre(2, 1, 0));
    EXPECT_EQ(looksOf(player).front(), "equips-tire-1-3 at 7.00 8.00 x 1.000 1.000");
    EXPECT_FALSE(player.child(1).isVisible || player.child(2).isVisible);
}

}  // namespace
}  // namespace tolvo::car
