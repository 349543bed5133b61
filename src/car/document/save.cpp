/*
 * Turns a build into a saved car: a document, two pictures and, where there is one, a record.
 * `saveToFile` describes the build at once and hands the document to a `CarWriter`, which hangs on
 * a temporary `CarPhoto`. Two timeouts then drive the writer: first the whole car is photographed,
 * then the photo is stripped to the body, taken again, and everything is written.
 * `createBodyThumb` takes the body picture alone, for a car already saved. In both, the photo is
 * removed before `done` is told.
 */
#include "car/document/save.h"

#include <algorithm>
#include <ctime>

#include <nlohmann/json.hpp>

#include "car/document/car_photo.h"
#include "car/document/saved_cars.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::car::save {
namespace {

/// Between the steps, so that no one frame does all the work.
constexpr double kStepMs = 100;
constexpr double kMinPictureScale = 0.3;

// Divided by the screen's ratio, so that the picture's size in pixels does not grow with it.
double standardPictureScale() {
    return APP().config.game.carScale / screen().RATIO;
}

CarPiece describe(const Piece& piece) {
    return {.name = piece.name,
            .blockType = piece.blockType,
            .position = piece.position(),
            .scale = piece.scales(),
            .rotation = piece.rotation(),
            .anchor = piece.anchor(),
            .wh = piece.view().size(),
            .contentWH = piece.view().contentBounds().size(),
            .gridId = piece.gridId};
}

/// One save under way. All is kept in memory until its last step, so one that is cut short leaves nothing on disk.
class CarWriter : public Owner {
public:
    CarWriter(CarPhoto& photo, CarData document, const SaveRequest& request)
        : photo_(photo), document_(std::move(document)), replaces_(request.replaces) {
        // The floor keeps the picture from getting too small on a screen with a high ratio: 0.5 /
        // 2 would be 0.25, and becomes 0.3.
        photo.setCarScale(std::max(standardPictureScale(), kMinPictureScale));
        // Taken when the save begins, so that the record matches the document described at the
        // same moment.
        if (request.operationRecorder) record_ = request.operationRecorder->getData();
    }

    // Has to run before `takeBody`, which strips the photo for good. The size goes into the
    // document here because the document is written last of the three.
    void takeThumb() {
        document_.imageWH.thumb = photo_.pixels();
        thumb_ = photo_.take(pngStrokeWidth);
    }

    void takeBody() {
        photo_.stripToBody();
        document_.imageWH.body = photo_.pixels();
        body_ = photo_.take(pngStrokeWidth);
    }

    /// The new folder's name, or nothing.
    std::optional<std::string> store() const {
        // The time has a resolution of one second, so the identifier keeps two saves within the
        // same second apart.
        const std::string name = fmt::format("{}-{}", std::time(nullptr), uuid());
        const CarFolder folder = CarFolder::saved(name);
        const Status written = writeFolder(folder);
        if (!written) reportStorageFailure(written);
        // The car is listed only after its files are written, so the list does not point to a
        // half-written folder. If either step fails, the new folder is taken away again.
        if (written && SavedCars().add(name, replaces_)) return name;
        std::ignore = files().removeTree(folder.path);
        return std::nullopt;
    }

private:
    // Each step runs only if the ones before it succeeded, so the status returned is that of the
    // first failure.
    Status writeFolder(const CarFolder& folder) const {
        Status status = files().makeFolders(folder.path);
        if (status) status = files().write(folder.thumb(), thumb_);
        if (status) status = files().write(folder.body(), body_);
        if (status) status = files().write(folder.document(), json::encode(toJson(document_)));
        if (status && record_) status = files().write(folder.record(), json::encode(toJson(*record_)));
        return status;
    }

    CarPhoto& photo_;
    CarData document_;
    std::optional<RecordData> record_;
    std::optional<std::string> replaces_;
    std::string thumb_;
    std::string body_;
};

// `done` may be empty, as it is by default in `createBodyThumb`.
void report(const Done& done, const std::optional<std::string>& name) {
    if (done) done(name);
}

}  // namespace

CarData describeBuild(Group& buildGroup, const BaseGrid& grids) {
    // The positions are in canvas units, which `ipadPro` tells the loaders, so they do not scale
    // them again.
    CarData document{.gridScale = APP().config.game.gridScale, .gridOrigin = grids.origin(), .ipadPro = true};
    for (Piece* piece : piecesOf(buildGroup)) {
        // A brick gets a cell in any case. Another piece has its cell brought up to date only if
        // it had one.
        if (piece->isBrick() || piece->gridId) piece->gridId = grids.cellAtCorner(piece->position());
        document.children.push_back(describe(*piece));
    }
    return document;
}

void saveToFile(const SaveRequest& request, Done done) {
    require(request.buildGroup.parent() != nullptr, "a build must be on screen to be saved");
    // Must come before the writer is made, because its constructor takes the recorder's data.
    if (request.operationRecorder) request.operationRecorder->catchUpWith(request.buildGroup);
    CarData document = describeBuild(request.buildGroup, request.grids);
    // Made while `document` still holds its pieces; the next line moves them into the writer.
    CarPhoto& photo = request.buildGroup.parent()->add<CarPhoto>(document);
    // Attached to the photo, so the writer lasts until the photo is removed.
    CarWriter& writer = photo.attach<CarWriter>(photo, std::move(document), request);

    request.timerMgr.setTimeout(writer, kStepMs, [&writer] { writer.takeThumb(); });
    request.timerMgr.setTimeout(writer, 2 * kStepMs, [&writer, &photo, done = std::move(done)] {
        writer.takeBody();
        const std::optional<std::string> name = writer.store();
        // The writer goes with the photo and must not be used after this. `name` is a local value
        // and is still good for the report.
        photo.removeSelf();
        report(done, name);
    });
}

void createBodyThumb(TimerManager& timerMgr, Group& parent, const std::string& name, Done done) {
    // Checked before the name becomes part of a path.
    if (!isPlainName(name)) return report(done, std::nullopt);
    const CarFolder folder = CarFolder::saved(name);
    // The file's contents are checked, not just its presence, so a damaged picture is made anew.
    if (checkPngPixels(files().read(folder.body()).value_or(""))) return report(done, name);
    const std::optional<CarData> document = readCarData(folder.document());
    if (!document) return report(done, std::nullopt);

    CarPhoto& photo = parent.add<CarPhoto>(*document);
    const ImageSizes& sizes = document->imageWH;
    const bool isSized = sizes.thumb && photo.carWidth() > 0;
    // Gives the body the scale that the stored thumbnail was taken at. A thumbnail 300 pixels
    // wide, of a car 500 wide at a ratio of 2, gives 300 / (500 * 2) = 0.3. The test above keeps a
    // width of zero out of the division.
    photo.setCarScale(isSized ? sizes.thumb->width / (photo.carWidth() * screen().RATIO) : standardPictureScale());
    photo.stripToBody();
    // Without a stored width the physics car fits the whole picture to the body, so a margin would shrink it.
    const double margin = sizes.body || photo.carWidth() == 0 ? pngStrokeWidth : 0;

    // `folder` and `margin` are captured by value, since this function has returned by the time
    // the callback runs.
    timerMgr.setTimeout(photo, kStepMs, [&photo, folder, margin, done = std::move(done)] {
        const Status written = files().write(folder.body(), photo.take(margin));
        if (!written) reportStorageFailure(written);
        photo.removeSelf();
        report(done, written ? std::make_optional(folder.name()) : std::nullopt);
    });
}

}  // namespace tolvo::car::save
