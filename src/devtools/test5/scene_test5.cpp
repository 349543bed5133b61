/*
 * Runs the recorder's screen: a sliding background that holds the cut manager, a status line and
 * four buttons. The cut manager is given this tool's own sheet, piece and outline classes, and the
 * pieces write into `recording_`, which the buttons read. The usual round is to pick dots, save,
 * then go to the next piece; `next` does nothing until a save has set `hasRecorded`, and each
 * cut-off clears it again. The cut manager's callbacks and the pieces refer back to this scene and
 * its recording.
 */
#include "devtools/test5/scene_test5.h"

#include <nlohmann/json.hpp>

#include "craft/cut.h"
#include "craft/spine_json.h"
#include "devtools/menus/test_scene_info.h"
#include "devtools/test5/my_cut_material.h"
#include "devtools/test5/my_cut_object.h"
#include "devtools/test5/my_outline.h"
#include "engine/core/random.h"
#include "engine/display/display.h"
#include "figures/figure_paths.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/log/logger.h"
#include "foundation/storage/data_manager.h"
#include "foundation/storage/file_util.h"
#include "ui/buttons/ui.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kBackground = "/scene/draw/bg.png";
constexpr const char* kButton = "/scene/draw/back.png";
constexpr double kStatusSize = 60;
constexpr double kLabelSize = 60;
constexpr double kPressedScale = 0.95;
constexpr double kSlideTime = 500;
constexpr int kCutOffSpread = 300;
constexpr Color kRed{0.85, 0.15, 0.15, 1};
constexpr Color kGreen{0.15, 0.6, 0.2, 1};

/// The parts that carry both "material" and "manual".
figures::SlotSettings::Parts manualParts(const std::string& skeletonFile) {
    const craft::SkeletonLayout figure = craft::spine_json::decode(skeletonFile);
    figures::SlotSettings::Parts parts;
    for (auto& [name, part] : figure.setting.listByCondition("material")) {
        const auto manual = part.value("manual");
        // A part with "material" but no "manual" value is left out.
        if (!manual) continue;
        debugLine("------->" + *manual + ", " + name);
        parts.emplace(name, part);
    }
    return parts;
}

}  // namespace

FilePath SceneTest5::outlineFileOf(const MyCutObject& piece) {
    const auto file = craft::recordedOutlineFileOf(piece.imagePath());
    // A picture outside the figure folders has no place for its outline, so this is treated as a
    // broken precondition and not as a failed save.
    require(file.has_value(), "\"{}\" lies in no figure's picture folder", piece.imagePath());
    return *file;
}

void SceneTest5::onCreate() {
    cues_.init();
    recording_ = {};
    addBackground();
    addBackButton();
    status_ = display::newText(view(), "status:", {screen().CX, screen().T + 50}, kStatusSize);
    status_->fillColor = kBlack;
    // Needs the background to exist already, since the manager is built inside it.
    addCutManager();
    addButtons();
}

void SceneTest5::onHide(ScenePhase phase) {
    // Before the next screen is made, which may load the same sounds.
    if (phase == ScenePhase::Will) cues_.destroy();
}

void SceneTest5::onDestroy() {
    // Timers stop before the cut scene is cleared, so that none of them runs against pieces that
    // are gone.
    timerMgr.cancelAll();
    if (cutScene_) cutScene_->clear();
    recording_.clearPiece();
}

void SceneTest5::addBackground() {
    Group& background = display::newGroup(view());
    // Two screens side by side: with a centre of 500 and a width of 1000 the pictures stand at 500
    // and 1500, so the group can slide left by a screen and still show a backdrop.
    for (const double x : {screen().CX, screen().CX + screen().RW}) {
        ListedImage& backdrop = Image().newImageRect(background, image(kBackground));
        backdrop.setPosition({x, screen().CY});
        backdrop.setSize(screen().size());
    }
    background_ = background;
}

void SceneTest5::addBackButton() {
    // Halved because the button is scaled to 0.5 below. A picture 100 wide shows 50 wide, so its
    // centre lies 45 from the left edge, which leaves a margin of 20.
    const Size size = Image().listedSize(image(kButton)) * 0.5;
    ui::ButtonView& back = ui::newButton(view(), {.defaultImage = image(kButton),
                                                  .overScale = kPressedScale,
                                                  .x = screen().L + size.width / 2 + 20,
                                                  .y = screen().T + size.height / 2 + 20,
                                                  .onEvent = [](const ui::ButtonEvent& event) {
                                                      if (event.phase != ui::ButtonPhase::Release) return;
                                                      ui::gotoScene(test_scene_info::home(), ui::transition::back());
                                                  }});
    back.setScale(0.5);
    back.name = "back";
}

void SceneTest5::addCutManager() {
    const std::string key = info.courseName.value_or("") + "/" + info.roleName.value_or("");
    const figures::FigurePaths figure = figures::FigurePaths::of(key);
    craft::CutInfo cutInfo{
        .thumbPath = figure.thumbPath,
        .basePathInfo = craft::BasePathInfo::of(key),
        .layoutJsonFile = figure.layoutJsonFile,
        .materialsData = manualParts(figure.roleJsonFile),
        .parent = *background_,
        .onComplete =
            [this] {
                transMgr.add(*background_, {.time = kSlideTime, .x = 0});
                recording_.clearPiece();
                // `clearPiece` empties the current piece and the table but leaves this flag, so it
                // is cleared separately.
                recording_.hasRecorded = false;
            },
        .onCutOff =
            [this](craft::CutImage& cutImage) {
                Group& background = *background_;
                background.insert(cutImage);
                // Makes up for the background's own shift: with the group at x -1000, the image
                // moves 1000 to the right inside it.
                cutImage.translate({-background.x(), 0});
                // The spread keeps cut images from piling up on one spot: a screen 1000 wide sends
                // them between 700 and 1300 to the left.
                const double away = screen().RW + rng().integer(-kCutOffSpread, kCutOffSpread);
                transMgr.add(cutImage, {.time = kSlideTime, .x = cutImage.x() - away});
                // The next piece needs a save of its own before "next" will end it.
                recording_.hasRecorded = false;
            },
        .classCutMaterial = craft::CutMaterial::classOf<MyCutMaterial>(),
        .classCutObject = MyCutObject::classFor(recording_),
        .classOutlineGen = std::make_shared<const MyOutline>(),
    };
    craft::CutManager& manager = craft::CutManager::create(*background_, host_, std::move(cutInfo));
    manager.setPosition({screen().CX, screen().CY});
    cutScene_ = manager;
}

void SceneTest5::addButtons() {
    struct Entry {
        const char* label;
        Color color;
        double rows;
        void (SceneTest5::*act)();
    };
    const Size size = Image().listedSize(image(kButton));
    // `rows` counts button heights from the middle of the screen: "next" stands two above it,
    // "save" on it, "reset" one below and "reserve" two below.
    for (const Entry& entry :
         {Entry{"next", kRed, -2, &SceneTest5::next}, Entry{"save", kGreen, 0, &SceneTest5::save},
          Entry{"reset", kRed, 1, &SceneTest5::reset}, Entry{"reserve", kRed, 2, &SceneTest5::reserve}}) {
        // The handler copies the method pointer out of `entry`, because the list of entries is
        // gone once the loop ends while the button lives on.
        ui::ButtonView& button =
            ui::newButton(view(), {.defaultImage = image(kButton),
                                   .over = image(kButton),
                                   .overScale = kPressedScale,
                                   .text = entry.label,
                                   .size = kLabelSize,
                                   .textColor = entry.color,
                                   .x = screen().R - 0.4 * size.width,
                                   .y = screen().CY + entry.rows * size.height,
                                   .onEvent = [this, act = entry.act](const ui::ButtonEvent& event) {
                                       if (event.phase == ui::ButtonPhase::Release) (this->*act)();
                                   }});
        button.name = entry.label;
    }
}

void SceneTest5::next() {
    MyCutObject* piece = recording_.current.get();
    // Without a successful save the piece would be cut off with no outline written for it.
    if (!piece || !recording_.hasRecorded) return;
    setStatus("Status: Next one");
    piece->recordComplete();
}

void SceneTest5::save() {
    MyCutObject* piece = recording_.current.get();
    // An empty table is refused, so a save cannot replace a recorded outline with an empty one.
    if (!piece || recording_.saveTable.empty()) return;
    const FilePath file = outlineFileOf(*piece);
    debugLine("Save dir--------------> " + file.parent().name);
    // The folder is made first, with any parents it lacks, as the piece may be the first of its
    // figure to be saved.
    if (const Status made = file_util::makeDirP(file.parent()); !made) {
        reportStorageFailure(made);
        return;
    }
    // Works on a copy, so the table keeps the order of recording. Ids 0, 1, 2 are written as 2, 1,
    // 0 when reversed, and a second save gives the same result instead of turning them back.
    std::vector<int> order = recording_.saveTable;
    if (recording_.reverse) std::ranges::reverse(order);
    Json points = Json::array();
    for (const int dotId : order) {
        const Vec2 vertex = piece->vertexOf(dotId);
        // Two key and value pairs make one object, so the file is an array of points in the order
        // chosen above.
        points.push_back({{"x", vertex.x}, {"y", vertex.y}});
    }
    // A failed save has told the user already, and the old file stays as it was.
    if (!Data().save(file.name, points, file.base)) return;
    // Set only after the write has succeeded, since this is what opens the way for `next`.
    recording_.hasRecorded = true;
    setStatus("Status: '" + piece->imageName() + "' Saved");
}

void SceneTest5::reset() {
    if (MyCutObject* piece = recording_.current.get()) {
        piece->resetAllDot();
        recording_.saveTable.clear();
        setStatus("Status: Reset");
    }
    // Cleared even when no piece is current, so the flag cannot carry over into a later save.
    recording_.reverse = false;
}

void SceneTest5::reserve() {
    if (!recording_.current) return;
    // Nothing is reordered here; `save` reads the flag. Pressing again does not switch it back,
    // only `reset` does.
    recording_.reverse = true;
    setStatus("Status: data reserve");
}

void SceneTest5::setStatus(const std::string& text) {
    // The text is held by handle, so a call after its removal does nothing.
    if (status_) status_->setText(text);
}

}  // namespace tolvo::devtools
