/*
 * Replays the building of a car on a page that covers the screen. The constructor asks
 * checkDataFile for the source, which is either steps made from the car's document or the record,
 * handed to the player as a path. After that, open fades the page in and starts the player when
 * the fade ends. The close button stops the player, fades the page out and removes it.
 */
#include "menus/gallery/operation_preview.h"

#include "car/catalogue/config.h"
#include "car/document/car_data.h"
#include "engine/files/files.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"
#include "menus/common/menu_scene.h"

namespace tolvo::menus {
namespace {

constexpr double kFadeOutMs = 200;
/// How far the close button's centre lies inside the corner, as a share of its size.
constexpr double kCloseInset = 0.35;

constexpr std::string_view kRecordName = "record.json";
constexpr std::string_view kDocumentName = "data.json";

// Gives one AddStep per piece in the document's order and then an OrderStep with their ids: three
// pieces yield ids 0, 1 and 2 and four steps in all. A document without pieces yields no steps.
std::vector<car::OperationStep> stepsThatBuild(const car::CarData& document) {
    std::vector<car::OperationStep> steps;
    car::OrderStep order;
    for (const car::CarPiece& piece : document.children) {
        // The id is the number of steps so far, so it has to be taken before the piece's own step
        // is appended.
        order.id = static_cast<int>(steps.size());
        order.ids.push_back(order.id);
        steps.emplace_back(car::AddStep{piece.name, piece.blockType, piece.scale, piece.position});
    }
    if (!steps.empty()) steps.emplace_back(std::move(order));
    return steps;
}

}  // namespace

OperationPreview::OperationPreview(ui::MyScene& scene, const FilePath& file)
    : Container(screen().size()), transMgr_(scene.transMgr) {
    name = "replay";
    setPosition(screen().center());
    // The page lies on the stage and not in the scene's view, so it has to listen for the view's
    // removal in order to go with it.
    scene.view().removing.listen(*this, [this] { removeSelf(); });

    // The page has the screen's own coordinates, which are those of the record.
    Group& page = display::newGroup(*this);
    page.setPosition(-screen().center());
    TouchRecordMgr().addFunctionListener(display::addFullScreenColorBackground(page, kWhite), TOUCH_BLOCKER);
    car::config::createGridLines(page);

    auto steps = checkDataFile(file);
    // The player gets one source only: the record's path, or an empty path followed by the steps.
    player_ = page.add<car::OperationPlayer>(steps ? FilePath{} : file);
    if (steps) player_->setData(std::move(*steps));

    addCloseButton(page);
    // Added last, so that it lies above the close button as well as the player.
    topBlocker_ = display::newScreenTouchArea(page);
    TouchRecordMgr().addFunctionListener(*topBlocker_, TOUCH_BLOCKER);
}

OperationPreview& OperationPreview::open(ui::MyScene& scene, const FilePath& file) {
    auto& preview = stage().add<OperationPreview>(scene, file);
    preview.popup([&preview] { preview.play(); });
    return preview;
}

// Returns nullopt only for an existing file that is not a "data.json". For a missing
// "car/record.json" the ending is swapped and "car/data.json" is read. A document that cannot be
// read counts as a car without pieces, which gives an empty list and not nullopt.
std::optional<std::vector<car::OperationStep>> OperationPreview::checkDataFile(const FilePath& file) {
    const bool exists = files().isFile(file);
    const bool isDocument = file.name.ends_with(kDocumentName);
    debugLine("dataPath=" + file.name);
    debugLine(fmt::format("dataPathExist {}", exists));
    debugLine(fmt::format("dataPathEndsWith data.json {}", isDocument));
    if (exists && !isDocument) return std::nullopt;

    FilePath document = file;
    if (file.name.ends_with(kRecordName)) {
        document.name.replace(file.name.size() - kRecordName.size(), kRecordName.size(), kDocumentName);
    }
    return stepsThatBuild(car::readCarData(document).value_or(car::CarData{}));
}

void OperationPreview::popup(Callback done, double time, Easing easing) {
    topBlocker_->isHitTestable = true;
    transMgr_->addFrom(*this,
                       {.time = time, .easing = easing, .alpha = 0, .onComplete = [this, done = std::move(done)] {
                            // The blocker is lowered before done runs, so the close button already
                            // works when playing begins.
                            topBlocker_->isHitTestable = false;
                            if (done) done();
                        }});
}

// The blocker stays up afterwards, which keeps a second tap from starting another fade, so done
// has to remove the page.
void OperationPreview::onClose(Callback done) {
    topBlocker_->isHitTestable = true;
    transMgr_->add(*this, {.time = kFadeOutMs, .easing = easing::inCirc, .alpha = 0, .onComplete = std::move(done)});
}

void OperationPreview::play(double intervalMs, Callback onComplete) const {
    player_->play(intervalMs, std::move(onComplete));
}

void OperationPreview::addCloseButton(Group& page) {
    const auto close = [this] {
        player_->stop();
        onClose([this] { removeSelf(); });
    };
    ui::addCloseButton(page, SCREEN_BOUNDS(), image("/scene/common/ui7-icon-x.png"), kCloseInset, onTap(close));
}

}  // namespace tolvo::menus
