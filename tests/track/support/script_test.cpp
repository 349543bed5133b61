/*
 * Sets up the level around the parked car and provides the helpers that place pieces and run their
 * scripts. place() collects the pieces, and go() hands them all to a new parser.
 */
#include "tests/track/support/script_test.h"

namespace tolvo::track {
namespace {

struct HeardSounds : car::CarSounds {
    // Keeps a reference to the fixture's log, so it must not be used after the fixture is gone.
    explicit HeardSounds(std::vector<std::string>& log) : told(log) {}
    void carMoveStop() override { told.emplace_back("quiet"); }

    std::vector<std::string>& told;
};

}  // namespace

ScriptTest::ScriptTest() : car(park()) {
    level_doc::setLevelPath("assets/levels/build");
    level.car = car;
    // The fixture itself is the level's outcome and logs pause, fail and finish in told.
    level.outcome = this;
    level.initGravity = physics().gravity();
    level.sndMgr = std::make_shared<HeardSounds>(told);
}

level_doc::LDSprite& ScriptTest::place(const std::string& name, Vec2 position, level_doc::ActionScript scripts,
                                       Vec2 scale) {
    level_doc::LDSprite& piece = *Handle(level_doc::createSpriteFromDocument(stage(), name, "props", "road.sprites"));
    piece.name = piece.ldUniqueName = name;
    piece.setPosition(position);
    piece.setScale(scale);
    piece.ldUserCustomInfo = std::move(scripts);
    // Position and scale are set before the body is made. The scripts wait for go().
    piece.createPhysicObjectForSprite();
    pieces.emplace_back(piece);
    return piece;
}

level_doc::LDSprite& ScriptTest::runOnBeam(const std::string& script) {
    // The old run ends while its pieces still exist; only then are they removed, including those a
    // test has placed itself.
    parser.reset();
    for (const Handle<DisplayObject>& earlier : std::exchange(pieces, {})) removeObject(earlier);
    level_doc::LDSprite& beam = place("prop-wooden-4", {1000, kSky}, {{"onLoad", script}});
    go();
    return beam;
}

level_doc::LDSprite& ScriptTest::placeOnRoad(double x, const std::string& script) {
    return place("props-6", {x, kRoadY - 60}, {{"onRoleCollied", script}});
}

void ScriptTest::go() {
    // Ends the old run before the new parser is built; the assignment alone would build the new
    // one first.
    parser.reset();
    parser = makeOwned<CustomClassParser>(level);
    // Runs the onLoad scripts and throws on a bad one. parser is already set by now, so an action
    // can reset it.
    parser->registerObjects(pieces);
}

}  // namespace tolvo::track
