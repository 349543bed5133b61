/*
 * Takes one figure through its craft as a chain of callbacks, each step starting the next.
 * onCreate builds the table, the figure and the sheets; pieces_ then gathers what is cut off,
 * onComplete brings the figure back from its corner, and startFitting makes the pieces draggable.
 * Once all are in place, onAllFitted hands the figure to the painting step, and onSaved leaves the
 * scene. The steps share host_ and the timer helper, which is why onDestroy takes things down in a
 * set order.
 */
#include "devtools/demos/scene_outline.h"

#include "craft/cut.h"
#include "craft/cut_material.h"
#include "craft/cut_object.h"
#include "craft/fit_together.h"
#include "craft/paint/paint.h"
#include "devtools/menus/test_scene_info.h"
#include "engine/core/random.h"
#include "engine/display/display.h"
#include "figures/figure_paths.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "ui/animation/animation.h"
#include "ui/buttons/ui.h"
#include "ui/screens/course.h"
#include "ui/screens/loading.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::devtools {
namespace {

constexpr double kCornerTurn = 12;
// Shares of the figure group's size by which toCorner pushes it past the top left: with L at 0 and
// a width of 800, x becomes -600.
constexpr double kCornerX = 0.75;
constexpr double kCornerY = 0.4;
constexpr double kBackInset = 0.45;
constexpr double kPressedScale = 0.95;
constexpr double kPopFrom = 0.1;

const std::string kTable = image("/scene/draw/bg.png");
const std::string kPaper = image("/scene/draw/basePaper.png");
const std::string kBack = image("/scene/draw/back.png");

// The part after the last slash: "penguins/course_penguin" gives "course_penguin". Without a
// slash, npos + 1 wraps to 0 and the whole role comes back.
std::string shortName(std::string_view role) {
    return std::string(role.substr(role.rfind('/') + 1));
}

/// A sheet of the prototype: its paper, with the places of its pieces drawn on it in the sheet's colour.
class OutlineSheet : public craft::CutMaterial {
public:
    using CutMaterial::CutMaterial;

    void build() override {
        CutMaterial::build();
        ListedImage& paper = Image().newImageRect(tiedCanvas().canvas(), imagePath());
        paper.setSize(tiedCanvas().size());
        for (const craft::CutObject* piece : allCutObjects()) {
            // A piece without picture info for its outline is passed over, and the rest of the
            // sheet is still drawn.
            if (!Image().getImageInfo(piece->info().outlinePath)) continue;
            ListedImage& outline = Image().newImageRect(tiedCanvas().canvas(), piece->info().outlinePath);
            outline.fillColor = hex2rgb(info_.outlineColor);
            outline.setPosition(piece->position());
            // The piece's own scale is multiplied by the host's ratio: 0.5 at a ratio of 2 is
            // drawn at 1.
            outline.setScale(Vec2{piece->xScale(), piece->yScale()} * host_.scaleRatio);
            outline.setRotation(piece->rotation());
        }
        tiedCanvas().invalidateCanvas();
    }
};

DisplayObject* firstChild(DisplayObject& piece) {
    Group* group = piece.asGroup();
    return group && group->numChildren() > 0 ? &group->child(0) : nullptr;
}

}  // namespace

void SceneOutline::onCreate() {
    const ScreenMetrics& metrics = screen();
    cues_.init();
    timerHelper_ = ui::createTimerHelper(*this);
    fitTouch_ = makeOwned<craft::FitTouch>(host_);

    Group& cutGroup = display::newGroup(view());
    cutGroup_ = cutGroup;
    // The second table lies RW to the right, so it stands where the first one did when the cutting
    // group is at x = -RW.
    for (const double shift : {0.0, metrics.RW}) {
        Image().newImageRect(cutGroup, kTable).setPosition({metrics.CX + shift, metrics.CY});
    }
    // The figure's group is made apart, and joins the cutting group below the sheets once they are made.
    Group& fitGroup = display::newGroup(view());
    fitGroup_ = fitGroup;

    // The step gets its target only in onAllFitted. It is passed *timerHelper_, so the helper must
    // exist by now.
    paint_ = craft::PaintingStep::create({.view = view(),
                                          .timerHelper = *timerHelper_,
                                          .courseType = std::string(kCourseType),
                                          .drawCue = craft::crayonCue(),
                                          .tap = [this] { sndMgr.tap(); },
                                          .onSaved = [this](const std::string& path) { onSaved(path); }});

    ui::ButtonView& back = ui::newButton(view(), {.defaultImage = kBack, .overScale = kPressedScale});
    back.onEvent = [this](const ui::ButtonEvent& event) {
        if (event.phase == ui::ButtonPhase::Release) goBack();
    };
    back.setPosition({metrics.L + kBackInset * back.contentWidth(), metrics.T + kBackInset * back.contentHeight()});
    back.name = "back";

    const craft::BasePathInfo paths = craft::BasePathInfo::of(std::string(kRole));
    const figures::FigurePaths figure = figures::FigurePaths::of(std::string(kRole));
    Image().newImageRect(fitGroup, kPaper).setPosition({metrics.CX, metrics.CY});
    craft::FitTogether& fit = craft::FitTogether::create(
        fitGroup, host_,
        {.basePathInfo = paths, .roleName = std::string(kRole), .roleJsonFile = paths.exportPath + "skeleton.json"});
    fitScene_ = fit;
    // The skeleton is centred by its measured bounds, not its origin: bounds centred on (300, 200)
    // with the screen's centre at (512, 384) move the figure by (212, 184).
    const Vec2 centre = fit.skeletonGroup.contentBounds().center();
    fit.translate(Vec2{metrics.CX, metrics.CY} - centre);

    // The list of materials comes from the figure's settings, so the figure has to be created
    // first. The class given last makes the manager build its sheets as OutlineSheet.
    craft::CutManager& cut =
        craft::CutManager::create(cutGroup, host_,
                                  {.thumbPath = figure.thumbPath,
                                   .basePathInfo = paths,
                                   .layoutJsonFile = paths.materialPath + "export/" + shortName(kRole) + ".json",
                                   .materialsData = fit.setting().listByCondition("material"),
                                   .parent = cutGroup,
                                   .onComplete = [this] { onComplete(); },
                                   .onCutOff = [this](craft::CutImage& piece) { onCutOff(piece); },
                                   .classCutMaterial = craft::CutMaterial::classOf<OutlineSheet>()});
    cut.setPosition({metrics.CX, metrics.CY});
    cutScene_ = cut;
    cutGroup.insert(fitGroup);
    cutGroup.insert(cut);

    DisplayObject* sheets[] = {&cut};
    ui::animation::moveOut(sheets);
    // The figure goes to the corner as the sheets come in, in time for the child's first look.
    timerHelper_->performWithDelay(kSheetsInMs, [this] {
        toCorner();
        sheetsIn();
    });
}

// The targets are places, not offsets, and onComplete undoes the move by bringing x, y and
// rotation back to 0.
void SceneOutline::toCorner() {
    Group& fitGroup = *fitGroup_;
    const ScreenMetrics& metrics = screen();
    transMgr.add(fitGroup, {.time = kCornerMs,
                            .x = metrics.L - kCornerX * fitGroup.contentWidth(),
                            .y = metrics.T - kCornerY * fitGroup.contentHeight(),
                            .rotation = kCornerTurn});
}

void SceneOutline::sheetsIn() {
    if (DisplayObject * sheets[] = {cutScene_.get()}; sheets[0]) ui::animation::moveIn(sheets);
}

// Taking off the group's x makes up for its shift, so the piece does not jump when it joins. With
// the group at -1024, a piece at 500 gets the local x 1524; a drift of 1024 slides it to 500,
// which is on the screen again once onComplete has brought the group to 0. The random part of up
// to 300 either way spreads the pieces.
void SceneOutline::onCutOff(craft::CutImage& piece) {
    Group& cutGroup = *cutGroup_;
    pieces_.emplace_back(piece);
    cutGroup.insert(piece);
    piece.translate({-cutGroup.x(), 0});
    const double drift = screen().RW + rng().integer(-static_cast<int>(kScatter), static_cast<int>(kScatter));
    transMgr.add(piece, {.time = kSlideMs, .x = piece.x() - drift});
}

// The moves are chained: 500 ms for the group, a wait of 500 ms, then 500 ms for the figure.
// Fitting starts only when both stand still.
void SceneOutline::onComplete() {
    transMgr.add(*cutGroup_,
                 {.time = kSlideMs, .x = 0, .onComplete = [this] {
                      transMgr.add(
                          *fitGroup_,
                          {.delay = kSlideMs, .time = kSlideMs, .x = 0, .y = 0, .rotation = 0, .onComplete = [this] {
                               startFitting();
                           }});
                  }});
}

// The figure leaves its own group here, so the later toCorner moves the paper left behind and not
// the figure. It is inserted before the pieces, which therefore lie above it.
void SceneOutline::startFitting() {
    craft::FitTogether& fit = *fitScene_;
    Group& cutGroup = *cutGroup_;
    cutGroup.insert(fit);
    for (const Handle<craft::LoosePart>& loose : fit.layout(cutGroup)) pieces_.emplace_back(*loose);
    std::vector<DisplayObject*> scattered;
    for (const Handle<DisplayObject>& piece : pieces_) {
        // A handle is empty once its object is gone.
        if (!piece) continue;
        cutGroup.insert(*piece);
        scattered.push_back(piece.get());
    }
    fit.startToFit(scattered);
    for (DisplayObject* piece : scattered) {
        // Piece and place are matched by name; a piece without a place gets no touch handling.
        const craft::FitPart* part = fit.findTargetByName(piece->name);
        DisplayObject* place = part ? part->place() : nullptr;
        if (!place) continue;
        fitTouch_->moveTouch(
            *piece, *place, [this](DisplayObject& fitted) { onFitted(fitted); }, [this] { onAllFitted(); });
    }
}

// The picture goes to the figure before the piece is removed, since removing the piece first would
// take its children along.
void SceneOutline::onFitted(DisplayObject& piece) {
    if (DisplayObject* picture = firstChild(piece)) fitScene_->fit(piece.name, *picture);
    piece.removeSelf();
}

void SceneOutline::onAllFitted() {
    craft::FitTogether& fit = *fitScene_;
    // The parts that come after the fitting, the hat, pop in.
    fit.comeOut("after",
                [this](DisplayObject& picture, const Callback& done) {
                    picture.setScale(kPopFrom);
                    transMgr.add(picture, {.time = kRevealMs, .xScale = 1, .yScale = 1, .onComplete = done});
                },
                {});
    paint_->setTarget(fit.skeletonGroup);
    // The wait of 500 ms outlasts a pop of 300 ms, so a picture that starts at once is at full
    // size before the painting appears.
    timerHelper_->performWithDelay(kPaintInMs, [this] {
        paint_->appear();
        toCorner();
        sheetsIn();
    });
}

// The picture's path loses everything up to its first slash, unlike shortName, which cuts at the
// last: "a/b/c.png" becomes "b/c.png".
void SceneOutline::onSaved(const std::string& path) {
    ui::loading().destroy();
    // A course with a game of its own plays it with the painted figure; the others go back where the craft was
    // opened from.
    const std::optional<std::string> game = ui::course::getGameName(kCourseType);
    if (!game) return goBack();
    ui::gotoScene(ui::scene_info::game({.pageNo = info.pageNo,
                                        .courseName = std::string(kCourseType),
                                        .levelID = info.levelID,
                                        .roleName = shortName(kRole),
                                        .rolePathName = path.substr(path.find('/') + 1),
                                        .gameName = *game}));
}

void SceneOutline::goBack() {
    ui::gotoScene(test_scene_info::home(), ui::transition::back());
}

// The timers are cleared first, so that no delayed step runs on a figure or sheets already
// cleared. The helper itself goes only after paint_, which was given it, and cues_ goes last
// because host_ passes it to the other steps.
void SceneOutline::onDestroy() {
    if (timerHelper_) timerHelper_->clear();
    if (fitScene_) fitScene_->clear();
    if (cutScene_) cutScene_->clear();
    if (paint_) paint_->clear();
    fitTouch_.reset();
    timerHelper_.reset();
    pieces_.clear();
    cues_.destroy();
}

}  // namespace tolvo::devtools
