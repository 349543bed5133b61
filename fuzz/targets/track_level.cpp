// A track level's XML: laid out, its scripts started, a car driven into it, and back to building.

#include "engine/files/xml.h"
#include "engine/physics/physics.h"
#include "fuzz/support/scripts.h"
#include "fuzz/support/target.h"
#include "fuzz/support/test_drive.h"
#include "level_doc/load_level.h"
#include "tools/baker/levels/level_plan.h"
#include "track/level/piece_names.h"
#include "track/level/piece_physics.h"
#include "track/level/xml_loader.h"
#include "track/script/custom_class_parser.h"

namespace tolvo::fuzz {
namespace {

using namespace track;

/// Enough for what a contact sets off.
constexpr int kFrames = 5;

/// The baked levels are too large to be seeds as they are. Here the piece stands where the car starts.
std::string levelAround(LevelItem piece) {
    piece.position = {};
    return baker::levelXml(
        {{{{.name = std::string(kStartMark)}, {.name = std::string(kEndMark), .position = {2000, 0}}, piece}}});
}

/// Without bricks, whose tracing would take longer than all the rest.
car::CarData bareWheels() {
    car::CarData document = smallCar();
    std::erase_if(document.children, [](const auto& piece) { return piece.blockType != car::BlockType::Wheel; });
    return document;
}

}  // namespace

Seeds seeds() {
    tolerateUnknownNames();
    std::map<std::string, LevelItem> pieces;
    for (const std::string& text : bakedFiles({std::string(kLevelFolder)}, ".xml")) {
        for (const std::vector<LevelItem>& layer : readLevelFile(parseXml(text, "seed")).layers) {
            for (const LevelItem& item : layer) pieces[item.name] = item;
        }
    }
    Seeds levels;
    for (const auto& [name, piece] : pieces) levels.push_back(levelAround(piece));
    for (const char* script : kSampleScripts) {
        levels.push_back(levelAround({.name = "kuai-1", .actions = {{"onLoad", script}, {"onRoleCollied", script}}}));
    }
    return levels;
}

void run(std::string_view input) {
    level_doc::setLevelPath(std::string(kLevelFolder));
    std::optional<TrackLevelLoader> level;
    if (!isAccepted([&] { level.emplace(readLevelFile(parseXml(input, "input"))).createLevel(stage()); })) return;

    const auto ctx = makeOwned<LevelContext>();
    static const car::CarData wheels = bareWheels();
    car::PhysicsCar& car = startCar(*ctx, wheels, level->startPosMark().position());
    ctx->initGravity = physics().gravity();
    auto scripts = makeOwned<CustomClassParser>(*ctx);
    const bool isPlayable = isAccepted([&] {
        for (const auto& piece : level->getAllMembers()) enterRun(*piece);
        scripts->registerObjects(level->getAllMembers());
    });
    if (isPlayable) drive(*ctx, kFrames);

    scripts.reset();
    for (const auto& piece : level->getAllMembers()) leaveRun(*piece);
    car.removeSelf();
}

}  // namespace tolvo::fuzz
