// "data.json": through every loader, the pictures' sizes and a short drive.

#include <nlohmann/json.hpp>

#include "car/document/car_photo.h"
#include "car/document/loaders.h"
#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "fuzz/support/target.h"
#include "fuzz/support/test_drive.h"

namespace tolvo::fuzz {
namespace {

using namespace car;

/// Few enough to be quick, from the front, where the wheels and stickers are, and from the back.
CarData shortened(CarData document) {
    constexpr int kFromEachEnd = 3;
    std::vector<CarPiece>& pieces = document.children;
    // Cuts out the middle: of 10 pieces, the 4th to the 7th go. With 6 or fewer the two ends would
    // overlap, so such a car stays whole.
    if (pieces.size() > 2 * kFromEachEnd) pieces.erase(pieces.begin() + kFromEachEnd, pieces.end() - kFromEachEnd);
    return document;
}

// For V3 only the version and the iPad flag change. For the older ones each grid id gives way to a
// cell number, counted from 1 over the pieces that had an id: with ids on the first and third
// piece, these get 1 and 2.
CarData onOlderGrid(CarData document, GridVersion version) {
    document.gridVersion = version;
    document.ipadPro = false;
    int cell = 0;
    for (CarPiece& piece : document.children) {
        if (version == GridVersion::V3 || !piece.gridId) continue;
        piece.gridId.reset();
        piece.cellNumber = ++cell;
    }
    return document;
}

// Takes the car through its life in order: driven, turned, broken, stripped of its physics and
// given it again. The frames in between let the engine step each state, the rebuilt bodies
// included.
void driveAndCrash(const CarData& document, CarKind kind) {
    const auto ctx = makeOwned<CarContext>();
    PhysicsCar& car = startCar(*ctx, document, {}, kind);
    // Ground at half the body's height from the car's place, so that the few frames are not spent
    // in falling.
    physics().addBody(display::newRect(stage(), {0, car.bodyH() / 2}, {5000, 20}), {.type = BodyType::Static});
    drive(*ctx, 2);
    car.turn();
    car.broken();
    drive(*ctx, 1);
    car.removeAllPhysics();
    car.resetAllPhysics();
    drive(*ctx, 1);
    // The car was built on this context, so it goes before the context does.
    car.removeSelf();
}

}  // namespace

// Three sorts: each course's car cut short, the small car cut short in each grid version, and the
// small car whole.
Seeds seeds() {
    Seeds documents;
    for (const std::string& text : bakedFiles({"assets/course"}, "data.json")) {
        documents.push_back(json::encode(toJson(shortened(parseCarData(Json::parse(text)).value()))));
    }
    for (const GridVersion version : {GridVersion::V1, GridVersion::V2, GridVersion::V3}) {
        documents.push_back(json::encode(toJson(onOlderGrid(shortened(smallCar()), version))));
    }
    documents.push_back(json::encode(toJson(smallCar())));
    return documents;
}

void run(std::string_view input) {
    const std::optional<CarData> document = parseCarData(json::parse(input).value_or(Json()));
    if (!document) return;
    // Only the pieces are compared; other fields may change on the way.
    require(parseCarData(toJson(*document))->children == document->children, "the pieces do not read back");

    save::load(stage(), *document);
    save::loadBrickCar(stage(), *document);
    auto& photo = stage().add<CarPhoto>(*document);
    photo.setCarScale(1);
    photo.stripToBody();
    // Holds for a car without any body piece as well.
    require(photo.pixels().width >= 1 && photo.pixels().height >= 1, "the body's picture is empty");

    // Tracing the bricks' pictures takes longer than all the rest.
    constexpr int kInputsPerTracedCar = 8;
    // The choice hangs on the input's size alone, so a finding repeats: 4096 bytes drive a Live
    // car, 4097 an Older one.
    driveAndCrash(*document, input.size() % kInputsPerTracedCar == 0 ? CarKind::Live : CarKind::Older);
}

}  // namespace tolvo::fuzz
