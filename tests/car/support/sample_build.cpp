/*
 * Makes a small build out of workshop pieces, saves it and describes it as text. Bricks go to
 * cells of the live grid and loose pieces to free positions, and the description lets tests
 * compare a build with its reopened or replayed self.
 */
#include "tests/car/support/sample_build.h"

#include "car/catalogue/config.h"
#include "car/catalogue/outline_group.h"
#include "tools/simulator/driver.h"

namespace tolvo::car {

Piece& addBrick(Group& build, const std::string& name, CellId cell) {
    Piece& brick = config::createMeshBlock(build, name, config::liveCell());
    brick.setPosition(config::liveGrid().cornerOf(cell));
    return brick;
}

Piece& addLoosePiece(Group& build, const std::string& name, Vec2 center, double scale) {
    Piece& piece = build.add<OutlineGroup>(name);
    piece.setPosition(center);
    piece.setScale(scale);
    return piece;
}

Group& sampleBuild() {
    Group& build = stage().add<Group>();
    // The loose pieces are placed from this brick's corner, so the sample keeps its shape on
    // screens whose grid lies elsewhere.
    const Vec2 corner = addBrick(build, "blocks-block-red-5", {30, 21}).position();
    addBrick(build, "blocks-block-blue-10", {28, 25});
    addLoosePiece(build, "pasters-new-yanchong-1", corner + Vec2{80, -300}, 0.5);
    addLoosePiece(build, "equips-tire-1-3", corner + Vec2{0, 50}, 0.4);
    addLoosePiece(build, "equips-tire-1-3", corner + Vec2{600, 50}, 0.5);
    return build;
}

std::optional<std::string> saveBuild(Group& build, OperationRecord* record,
                                     const std::optional<std::string>& replaces) {
    TimerManager timerMgr;
    std::optional<std::string> saved;
    // Kept apart from saved, which may still be empty when the save has ended.
    bool isDone = false;
    save::saveToFile({timerMgr, build, config::liveGrid(), record, replaces}, [&](const auto& name) {
        saved = name;
        isDone = true;
    });
    // The callback writes to locals, so the function must not return normally before it has run.
    require(sim::waitUntil([&] { return isDone; }, 300), "the save never ended");
    return saved;
}

std::vector<std::string> looksOf(const Group& build) {
    std::vector<std::string> looks;
    for (const Piece* piece : piecesOf(build)) {
        // Rounding hides tiny differences: 7.001 and 7.002 both read 7.00.
        looks.push_back(fmt::format("{} at {:.2f} {:.2f} x {:.3f} {:.3f}", piece->name, piece->x(), piece->y(),
                                    piece->xScale(), piece->yScale()));
    }
    return looks;
}

}  // namespace tolvo::car
