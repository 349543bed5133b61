/*
 * Builds car groups from documents in two ways. `load` first sends the pieces through `regrid` and
 * then makes them with `addOnGrid`; the simple loaders skip the regridding and fit a picture to
 * each piece's stored place and size. `loadBrickCar` stands between them, with stored places but
 * the pieces of `addOnGrid`. A picture that cannot be made gives a null piece, which `addOnGrid`
 * leaves out and `addAsStored` replaces with a placeholder. The versions that take a file read it
 * first and go on with an empty document when that fails.
 */
#include "car/document/loaders.h"

#include <algorithm>

#include "car/catalogue/config.h"
#include "car/catalogue/outline_group.h"
#include "car/document/carriage.h"
#include "car/document/regrid.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/log/logger.h"

namespace tolvo::car {
namespace {

constexpr Size kPlaceholderSize{200, 150};
/// A car on the track fits this box in at least one direction.
constexpr Size kTrackBox{242, 154};

CarData documentAt(const FilePath& file) {
    debugLine(fmt::format("!-> filename: {}", file.name));
    return readCarData(file).value_or(CarData{});
}

// Bricks are made to the size of the live cell, whatever the load type. Other pieces have a
// thumbnail for `Save`, a plain picture for `Course` and an outlined group for `Edit`.
Piece& makeForGrid(Group& car, const CarPiece& stored, LoadType type) {
    const bool isThumbnail = type == LoadType::Save;
    if (stored.blockType == BlockType::Block) {
        return isThumbnail ? config::createMeshBlockThumb(car, stored.name, config::liveCell())
                           : config::createMeshBlock(car, stored.name, config::liveCell());
    }
    if (type != LoadType::Edit) {
        return isThumbnail ? config::createBlockThumb(car, stored.name) : config::createBlock(car, stored.name);
    }
    OutlineGroup& outlined = car.add<OutlineGroup>(stored.name);
    outlined.setOutlineVisible(false);
    return outlined;
}

/// Null for a piece without a picture.
Piece* addOnGrid(Group& car, const CarPiece& stored, LoadType type) {
    Piece* piece = tryToMake([&]() -> Piece& { return makeForGrid(car, stored, type); });
    if (!piece) return nullptr;
    piece->blockType = stored.blockType;
    piece->gridId = stored.gridId;
    // Taken over without conversion, so the caller must have brought both into the car's units:
    // `load` by way of `regrid`, `loadBrickCar` by its own multiplication.
    piece->setPosition(stored.position);
    piece->setScale(stored.scale);
    return piece;
}

Piece* tryPicture(Group& car, const std::string& name, WheelPictures wheels) {
    // `Full` makes a difference to wheels alone; other pieces stay thumbnails.
    const bool isFull = wheels == WheelPictures::Full && config::getBlockType(name) == BlockType::Wheel;
    return tryToMake(
        [&]() -> Piece& { return isFull ? config::createBlock(car, name) : config::createBlockThumb(car, name); });
}

// The placeholder carries the error name, but `placeAsStored` goes by the stored name and so still
// treats it as the brick or sticker that it stands for.
Piece& addPlaceholder(Group& car, const std::string& name) {
    debugLine(fmt::format("no picture for the piece {}", name));
    Piece& placeholder = car.add<Piece>(std::string(config::kErrorPieceName));
    placeholder.addView<Rect>(kPlaceholderSize);
    return placeholder;
}

void placeAsStored(Piece& piece, const CarPiece& stored, Vec2 position) {
    // Such a brick is stored by a corner, while its picture is placed by the centre, hence the
    // half sizes: 100 by 50 at (10, 20) goes to (60, -5). Its scale comes from the stored size and
    // not from the stored scale: a picture 80 wide is stretched by 1.25 to reach 100.
    if (config::getBlockType(stored.name) == BlockType::Block && stored.anchor && stored.wh) {
        piece.setPosition(position + Vec2{stored.wh->width / 2, -stored.wh->height / 2});
        piece.setScale({stored.wh->width / piece.width(), stored.wh->height / piece.height()});
    } else {
        piece.setPosition(position);
        piece.setScale(stored.scale);
    }
    piece.setRotation(stored.rotation);
    piece.gridId = stored.gridId;
}

/// False when the component cannot be made.
bool addComponentParts(Group& car, const CarPiece& stored, Vec2 position) {
    if (!config::hasPicture(stored.name)) return false;
    Carriage* carriage = tryToMake([&]() -> Carriage& { return save::createComponent(car, stored.name); });
    if (!carriage) return false;
    const Vec2 scale = stored.scale * screen().IPAD_PRO;
    carriage->each([&](Piece& part) {
        // Carries the part from the carriage's own coordinates into the car's. With the component
        // at (300, 200) and a scale of 0.5, a part at (100, 0) lands on (350, 200).
        part.setPosition(Matrix::placing(position, 0, scale).apply(part.position()));
        part.setScale(scale);
        part.gridId = stored.gridId;
        car.insert(part);
        // Answering false keeps the visit going, so that each part is moved over.
        return false;
    });
    // Comes after the visit, because a part still inside the carriage would go with it.
    carriage->clearSelf();
    return true;
}

void addAsStored(Group& car, const CarPiece& stored, Vec2 position, WheelPictures wheels) {
    Piece* piece = nullptr;
    if (!config::isComponent(stored.name)) {
        piece = tryPicture(car, stored.name, wheels);
    } else if (addComponentParts(car, stored, position)) {
        return;
    }
    // A component whose parts could not be made arrives here with a null piece and gets one
    // placeholder.
    placeAsStored(piece ? *piece : addPlaceholder(car, stored.name), stored, position);
}

// The factor from a document's positions to canvas units. Documents marked `ipadPro` are in canvas
// units already.
double unitOf(const CarData& document) {
    return document.ipadPro ? 1 : screen().IPAD_PRO;
}

double trackScaleOf(Size car) {
    const auto toFit = [](double length, double room) { return length > room ? room / length : 1; };
    // The largest factor wins, so one fitting side is enough and `carScaleOld` is the lower limit.
    // A car of 484 by 616 has 242 / 484 = 0.5 for its width and 154 / 616 = 0.25 for its height,
    // and gets 0.5 unless the limit is higher.
    return std::max(
        {toFit(car.height, kTrackBox.height), toFit(car.width, kTrackBox.width), APP().config.game.carScaleOld});
}

}  // namespace

// `gridScale` reads from `data`, since `document` has been moved from by then. This needs `data`
// to stay declared first in the class.
CarGroup::CarGroup(CarData document)
    : data(std::move(document)), gridScale(data.gridScale.value_or(APP().config.game.gridScale)) {}

DataLoader::DataLoader(Group& parent, const CarData& document, LoadType type) : view_(parent.add<CarGroup>(document)) {
    // Replaces the document's own scale, because the pieces added next stand on this screen's
    // grid. `data` keeps the old value.
    view_->gridScale = APP().config.game.gridScale;
    for (const CarPiece& stored : regrid(document)) addOnGrid(*view_, stored, type);
}

namespace save {

CarGroup& load(Group& parent, const CarData& document, LoadType type) {
    return DataLoader(parent, document, type).getView();
}

CarGroup& load(Group& parent, const FilePath& document, LoadType type) {
    return load(parent, documentAt(document), type);
}

CarGroup& loadSimpleCar(Group& parent, const CarData& document, WheelPictures wheels) {
    CarGroup& car = parent.add<CarGroup>(document);
    for (const CarPiece& stored : document.children)
        addAsStored(car, stored, stored.position * unitOf(document), wheels);
    return car;
}

CarGroup& loadSimpleCar(Group& parent, const FilePath& document, WheelPictures wheels) {
    return loadSimpleCar(parent, documentAt(document), wheels);
}

CarGroup& loadExt(Group& parent, const FilePath& document) {
    CarGroup& car = loadSimpleCar(parent, document, WheelPictures::Full);
    // The size is measured before any scaling, and the scale is set before the move, because
    // `moveCenterTo` works with the current transform.
    car.setScale(trackScaleOf(car.size()));
    car.moveCenterTo(screen().center());
    return car;
}

CarGroup& loadBrickCar(Group& parent, const CarData& document) {
    CarGroup& car = parent.add<CarGroup>(document);
    // A copy for each piece, because its position is changed and the document is const.
    for (CarPiece stored : document.children) {
        stored.position *= unitOf(document);
        // `addOnGrid` does not set a rotation, so it is set here.
        if (Piece* piece = addOnGrid(car, stored, LoadType::Course)) piece->setRotation(stored.rotation);
    }
    return car;
}

CarGroup& loadBrickCar(Group& parent, const FilePath& document) {
    return loadBrickCar(parent, documentAt(document));
}

}  // namespace save
}  // namespace tolvo::car
