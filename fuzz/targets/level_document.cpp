// A ".level" file: its nodes, bodies, joints and paths made, its scripts started, and a few frames run.

#include "car/physics/car_world.h"
#include "fuzz/support/scripts.h"
#include "fuzz/support/target.h"
#include "fuzz/support/test_drive.h"
#include "level_doc/format/document_reader.h"
#include "level_doc/load_level.h"
#include "tools/baker/documents/level_documents.h"
#include "track/script/custom_class_parser.h"

namespace tolvo::fuzz {
namespace {

using namespace level_doc;

constexpr const char* kLevelFolder = "assets/levels/build";
constexpr int kFrames = 5;

// Borrows a shipped sprite for its picture and gives it a new name, by which joints and scripts
// find it, and a single fixture of 100 by 50. The sprite must exist, as the result is dereferenced
// unchecked.
SpriteInfo block(const std::string& name, BodyKind kind) {
    SpriteInfo info = *spriteDocuments().dictionaryForSpriteNamed("kuai-1", "road", "road.sprites");
    info.uniqueName = name;
    info.physics = {.kind = kind, .fixtures = {{.size = {100, 50}}}};
    return info;
}

NodeInfo node(SpriteInfo info) {
    return std::make_shared<const SpriteInfo>(std::move(info));
}

// Wraps the nodes in the main layer of a world of 800 by 600, with a boundary of the same size.
std::string levelOf(std::vector<NodeInfo> nodes, std::vector<JointInfo> joints = {}) {
    return baker::levelText({.gameWorld = {0, 0, 800, 600},
                             .gravity = {0, 10},
                             .boundary = WorldBoundaryInfo{.box = {0, 0, 800, 600}},
                             .layers = {{{std::string(kMainLayerName)}, std::move(nodes)}},
                             .joints = std::move(joints)});
}

// One description carries a frequency, a motor, limits, an axis and two ground points at once, so
// that the same level serves for every kind of joint and only the kind changes.
std::string withJoint(JointKind kind) {
    SpriteInfo wheel = block("b", BodyKind::Dynamic);
    wheel.texture.position = {200, 40};
    // A circle and a triangle, so that with the other block's box the level has three shapes of
    // fixture.
    wheel.physics->fixtures = {{.isCircle = true, .size = {30, 30}}, {.polygons = {{{0, 0}, {40, 0}, {0, 30}}}}};
    return levelOf({node(block("a", BodyKind::Static)), node(wheel)}, {{.uniqueName = "j",
                                                                        .kind = kind,
                                                                        .objectA = "a",
                                                                        .objectB = "b",
                                                                        .frequency = 4,
                                                                        .hasMotor = true,
                                                                        .hasLimits = true,
                                                                        .upperLimit = 30,
                                                                        .axis = {0, 1},
                                                                        .groundA = {0, -90},
                                                                        .groundB = {9, -90}}});
}

// Uses the same curve in three roles: as a path to follow, as a drawn static hill, and as a tiled
// body made of a triangle. The sprite lies deeper, in a batch within an inner layer, to take the
// loader through nested nodes.
std::string withCurves() {
    const std::vector<CurveInfo> curves{{{0, 0}, {50, 90}, {150, 90}, {200, 0}}};
    SpriteInfo traveller = block("a", BodyKind::Kinematic);
    // The name must match the first curve's. It starts at launch because only a few frames are
    // run.
    traveller.path = {.name = "path", .isCyclic = true, .orientation = PathOrientation::X, .startsAtLaunch = true};
    return levelOf(
        {BezierInfo{.uniqueName = "path", .isPath = true, .curves = curves},
         BezierInfo{.uniqueName = "hill", .isDrawable = true, .curves = curves, .kind = BodyKind::Static},
         BezierInfo{.isTile = true, .curves = curves, .kind = BodyKind::Static, .tiles = {{{0, 0}, {90, 0}, {0, 90}}}},
         LayerInfo{{"inner"}, {BatchInfo{{"batch"}, "", {std::make_shared<SpriteInfo>(traveller)}}}}});
}

std::string withScript(const std::string& script) {
    SpriteInfo actor = block("a", BodyKind::Dynamic);
    // The script under test runs on loading. The collision script names the actor itself, the only
    // sprite in the level.
    actor.customClass = {"Default", {{"onLoad", script}, {"onCollidedWith", "with=a;prop,target=a"}}};
    return levelOf({node(actor)});
}

}  // namespace

// The tolerated messages and the level's folder are set here and not in run, because the fuzzer's
// start calls seeds once, before the first input.
Seeds seeds() {
    tolerateUnknownNames();
    setLevelPath(kLevelFolder);
    Seeds levels{withCurves()};
    // Counts up to Friction, so a kind declared after it would get no seed.
    for (int kind = 0; kind <= static_cast<int>(JointKind::Friction); ++kind) {
        levels.push_back(withJoint(static_cast<JointKind>(kind)));
    }
    for (const char* script : kSampleScripts) levels.push_back(withScript(script));
    return levels;
}

void run(std::string_view input) {
    // Not const, since the loader takes it over by move.
    std::optional<LevelInfo> info = readLevel(input);
    if (!info) return;
    // Needed for each input anew, because the clean-up after the last one stopped the physics.
    car::startCarWorld();
    const auto ctx = makeOwned<track::LevelContext>();
    // One empty group stands in for all three, as there is no game screen to supply them.
    ctx->grounds = ctx->cloud1 = ctx->view = stage().add<Group>();
    const auto level = makeOwned<LevelDocLoader>(std::move(*info), "input");
    // Declared after the level and so destroyed before it, while the sprites that it has
    // registered are still there.
    const auto scripts = makeOwned<track::CustomClassParser>(*ctx);
    // A readable level may still be refused with an Error while it is built. It is then left half
    // made and not run, and the clean-up clears the stage.
    const bool isPlayable = isAccepted([&] {
        level->originalInstantiateObjects();
        scripts->registerObjects({level->allLevelSprites().begin(), level->allLevelSprites().end()});
    });
    // Nothing here puts a car into the context, so this comes down to five engine steps.
    if (isPlayable) drive(*ctx, kFrames);
}

}  // namespace tolvo::fuzz
