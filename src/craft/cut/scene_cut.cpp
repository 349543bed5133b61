/*
 * Runs the craft from the sheets to the letter game. Creation reads the figure's layout and starts
 * the cut; pieces that come off move from `board_` to `pieces_`. When the cut manager reports the
 * end, the figure is built, the pieces are sent onto it and the letters are started in the same
 * call. `paths_` and `layout_` serve the later steps, so they are filled first.
 */
#include "craft/cut/scene_cut.h"

#include <algorithm>

#include "craft/cut/cut_object_special.h"
#include "craft/cut/fit_letter.h"
#include "craft/cut/my_cut.h"
#include "craft/cut_layout.h"
#include "craft/cut_object.h"
#include "engine/display/display.h"
#include "figures/figure_paths.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "ui/screens/course.h"

namespace tolvo::craft {
namespace {

constexpr double kPieceOffMs = 500;
// Also the wait before the uncut parts fade in: they start as the pieces land and show fully at
// 800 + 300 = 1100 ms.
constexpr double kFlyTogetherMs = 800;
constexpr double kShowRestMs = 300;
/// The figure's feet stand this far above the safe area's bottom.
constexpr double kFigureFloor = 80;
/// The fruit colour of a sheet that names none.
constexpr std::string_view kFruitColor = "#ef4b45ff";
const Color kBackdrop = hexColor("#fff7e6ff");
/// The sheets keep this far from the screen's edges when they must be shown smaller to be whole.
constexpr double kBoardMargin = 40;

}  // namespace

std::string SceneCut::figureKey() const {
    return info.courseName.value_or("") + "/" + info.roleName.value_or("");
}

void SceneCut::onCreate() {
    require(info.courseName && info.roleName, "the craft needs a course and a role");
    paths_ = figures::FigurePaths::typed(*info.courseName, *info.roleName);
    layout_.emplace(paths_->exportPath + "skeleton.json");
    cues_.init();
    display::addFullScreenColorBackground(view(), kBackdrop);
    host_.ox = -screen().CX;
    host_.oy = -screen().CY;
    host_.fruitColor = kFruitColor;
    // Both groups must exist before the cut starts, because the sheets are built in `board_` and
    // cut pieces are moved into `pieces_`.
    board_ = display::newGroup(view());
    pieces_ = display::newGroup(view());
    startCutting();
    addBackButton(menus::onTapEnd([this](ui::ButtonView&) { leave(); }));
}

void SceneCut::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    // The next screen may start the physics world before this one is destroyed.
    if (letters_) letters_->removeSelf();
    if (cut_) cut_->clear();
}

void SceneCut::onDestroy() {
    cues_.destroy();
}

void SceneCut::startCutting() {
    const figures::FigurePaths& paths = *paths_;
    const CutLayout& figure = *layout_;
    CutInfo record{.thumbPath = paths.thumbPath,
                   .basePathInfo = BasePathInfo::of(figureKey()),
                   .layoutJsonFile = paths.layoutJsonFile,
                   .materialsData = figure.setting().listByCondition("material"),
                   .parent = board_,
                   .onComplete = [this] { onCutDone(); },
                   .classCutMaterial = CutMaterialWithOutline::classWith(
                       [this](CutObjectSpecial& piece, CutImage& image, CutOff off) { onPieceCut(piece, image, off); }),
                   .classCutObject = CutObject::classOf<CutObjectSpecial>()};
    cut_ = CutManager::create<MyCut>(*board_, host_, std::move(record));
    fitBoard();
}

void SceneCut::fitBoard() {
    // The sheets are laid out for a wide screen; a narrower one shows them smaller, and whole.
    const Bounds sheets = board_->contentBounds();
    // The negative growth takes 40 off each side, so a screen of 1024 by 768 leaves 944 by 688.
    // Sheets 1180 wide and 600 high then give 0.8 by width and about 1.15 by height, and the
    // smaller wins. The 1.0 in the list keeps small sheets from being enlarged.
    const Bounds room = SCREEN_BOUNDS().grown(-kBoardMargin);
    const double scale = std::min({1.0, room.width() / sheets.width(), room.height() / sheets.height()});
    if (scale >= 1) return;
    board_->setScale(scale);
    // Scaling works from the board's origin and so moves the sheets' centre too. A centre at x 600
    // lands at 480 with scale 0.8, and the board is shifted by the room's centre less that 480.
    board_->setPosition(room.center() - sheets.center() * scale);
}

void SceneCut::onPieceCut(CutObjectSpecial& piece, CutImage& image, CutOff off) {
    // The cut image is empty: the piece shows as its full-size picture, turned as it lay on the sheet.
    ListedImage& picture = Image().newImageRect(image, piece.imagePath());
    picture.setRotation(piece.rotation() + piece.sheet().rotation());
    picture.setScale(piece.scales());
    // The piece leaves the board, which may be shrunk, for a group that is not, so it takes over
    // the board's scale to keep its size on the screen.
    image.setScale(board_->xScale());
    display::changeParent(image, *pieces_);
    const Vec2 target =
        off.atLayoutPlace ? Vec2{off.move.x - host_.ox, off.move.y - host_.oy} : image.position() + off.move;
    // A piece that the sheet keeps stays where it was cut; the others slide off their sheet.
    if (!off.atLayoutPlace) transMgr.add(image, {.time = kPieceOffMs, .x = target.x, .y = target.y});
}

void SceneCut::onCutDone() {
    // The figure needs its final place and scale first, since the letters land on it. They do not
    // wait for the pieces to arrive.
    Group& figure = putFigureTogether();
    startLetters(figure);
}

Group& SceneCut::putFigureTogether() {
    const figures::FigurePaths& paths = *paths_;
    const CutLayout& layout = *layout_;
    Group& figure = display::newGroup(view());
    figure.name = "figure";
    for (const PartLayout& part : layout.images()) {
        if (layout.setting().valueByKey(part.name, "hide")) continue;
        ListedImage& picture = Image().newImageRect(figure, paths.imagePath + part.imageName + ".png");
        picture.name = part.name;
        picture.setPosition({part.x, part.y});
        picture.setRotation(part.rotation);
        picture.setScale(Vec2{part.xScale, part.yScale});
    }
    // The scale goes on first so that the box is measured at the shown size. With the safe area's
    // bottom at 768 and the box's lower edge at 500, the shift down is 768 - 80 - 500 = 188, which
    // puts the feet at 688.
    figure.setScale(figureScale_);
    const Bounds box = figure.contentBounds();
    figure.translate({screen().CX - box.center().x, screen().B - kFigureFloor - box.yMax});

    // Each cut piece flies onto its part, which then shows in its place; the parts that were never cut fade in.
    for (DisplayObject* part : figure.children()) {
        DisplayObject* piece = nullptr;
        for (DisplayObject* cut : pieces_->children()) {
            if (cut->name == part->name) piece = cut;
        }
        if (!piece) {
            part->setAlpha(0);
            transMgr.add(*part, {.delay = kFlyTogetherMs, .time = kShowRestMs, .alpha = 1});
            continue;
        }
        part->isVisible = false;
        // Part and piece lie in different groups, so the part's place goes out to screen
        // coordinates and back into those of `pieces_`. The figure must already stand in its final
        // place for this.
        const Vec2 place = pieces_->contentToLocal(part->localToContent());
        transMgr.add(*piece, {.time = kFlyTogetherMs,
                              .x = place.x,
                              .y = place.y,
                              .rotation = part->rotation(),
                              .xScale = 1,
                              .yScale = 1,
                              .onComplete = [piece = Handle(piece), part = Handle(part)] {
                                  // The callback runs when the flight ends, and the part may be
                                  // gone by then, so it is held by a handle and tested.
                                  if (part) part->isVisible = true;
                                  removeObject(piece);
                              }});
    }
    return figure;
}

void SceneCut::startLetters(Group& figure) {
    const figures::FigurePaths& paths = *paths_;
    const CutLayout& layout = *layout_;
    std::vector<SolidPart> solids;
    for (DisplayObject* part : figure.children()) {
        // Parts that do not match "material", or have no layout record, are left out, so the
        // letters get no shape for them.
        if (!layout.setting().equalWithCondition(part->name, "material")) continue;
        const PartLayout* record = layout.getInfoByUniqueName(part->name);
        if (!record) continue;
        solids.push_back(
            {.part = *part, .imagePath = FilePath{paths.imagePath + record->imageName + ".png"}, .size = part->size()});
    }
    FitLetter& letters = FitLetter::create({.scene = this,
                                            .fruitColor = hexColor(kFruitColor),
                                            .gameNames = ui::course::gameNamesOf(*info.courseName),
                                            .onGame = [this](const std::string&) { leave(); }});
    letters.addRole(figure, figureScale_, solids);
    letters_ = letters;
    letters.appear();
}

void SceneCut::leave() {
    const std::string& previous = scenes().previousName();
    // With no previous screen the way back leads home. The page number goes along in either case.
    ui::gotoScene({previous.empty() ? std::string(ui::scene_info::kHome) : previous, {.pageNo = info.pageNo}},
                  ui::transition::back());
}

}  // namespace tolvo::craft
