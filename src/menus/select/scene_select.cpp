/*
 * Builds the course menu: a paged grid with a card for each course, dots that follow and turn its
 * pages, a back button and, when the build record is above 0, a corner button for free building.
 * onCreate reads that record once into isFreeOpen_, from which newCourseCard then decides how the
 * free card looks and whether it takes touches. A tap on a card goes through openCourse and the
 * corner button has a handler of its own, but both leave with a descriptor from workshop(), which
 * carries the page number now showing. onCreate turns straight to such a page when the scene is
 * given one.
 */
#include "menus/select/scene_select.h"

#include <algorithm>

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/storage/data_manager.h"
#include "menus/common/cards.h"
#include "menus/common/select_bkg.h"
#include "ui/pickers/level_pickers.h"
#include "ui/views/pagers.h"

namespace tolvo::menus {
namespace {

constexpr double kRevealAfterMs = 200;
constexpr double kCardBounce = 1.05;
constexpr double kDotSpacing = 140;
constexpr double kMsPerPagePassed = 100;

/// The level numbers that the workshop is given from a card, and from the corner button.
constexpr int kCardLevel = 1;
constexpr int kCornerLevel = 3;
/// For this course a developer picks the number.
constexpr std::string_view kCourseWithLevels = "car";

}  // namespace

void SceneSelect::onCreate() {
    sndMgr.startCommonBg();
    const SelectBkg background(view());
    // Has to be known before render() below, because the cards take their locked look from it.
    isFreeOpen_ = Data().loadInteger(ui::course::kBuildRecordFile, 0) > 0;

    scrollView_ = newCarGrid(view(), static_cast<int>(ui::course::ALL_COURSES().size()));
    scrollView_->attachCellRender([this](const ui::GridCell& cell, auto&) -> auto& { return newCell(cell.id); });
    addDots(background.getRoadPosition());
    scrollView_->render();
    if (info.pageNo) scrollView_->swithToPageImmediatly(*info.pageNo);

    if (isFreeOpen_) addFreeBuildingButton();
    addBackButton(leadingTo(ui::scene_info::home()));
    liftOverlayAfter(kRevealAfterMs);
}

void SceneSelect::addDots(Vec2 position) {
    const std::string images = ui::PSDLoader::getImagePath("select");
    auto& dots = view().add<ui::DotPager>(ui::DotStyle{.spacing = kDotSpacing,
                                                       .maxWidth = screen().AW - kDotSpacing,
                                                       .dot = images + "square1.png",
                                                       .currentDot = images + "square2.png"});
    dots.setPosition(position);
    dots.selectPage.listen(*scrollView_, [this](int page) {
        // The slide takes longer the further it goes: four pages away gives 4 × 100 = 400 ms,
        // unless the pager's usual switch time is longer.
        const int pages = std::abs(page - scrollView_->getCurrentPageNo());
        scrollView_->swithToPage(page, std::max(pages * kMsPerPagePassed, ui::PagerSlideView::kSwitchMs));
    });
    ui::showPagesIn(dots, *scrollView_);
}

DisplayObject& SceneSelect::newCell(int index) {
    const auto courses = ui::course::ALL_COURSES();
    // An index past the last course gets a bare card with no tap handler. With 7 courses, 0 to 6
    // are courses and 7 is bare.
    return index < std::ssize(courses) ? newCourseCard(courses[index]) : newCard(view(), carCardBase());
}

DisplayObject& SceneSelect::newCourseCard(const ui::CourseEntry& course) {
    const bool isFree = course.key == ui::course::FREE;
    const bool isLocked = isFree && !isFreeOpen_;
    // The handler runs long after this call, so it copies the key and does not hold on to
    // `course`.
    const auto open = [this, key = course.key](ui::ButtonView& card) { openCourse(card, key); };
    ui::ButtonView& card = newCard(view(), carCardBase(), onTapEnd(open), isLocked ? hexColor("#afdfedff") : kWhite);
    card.name = fmt::format("course {}", course.key);
    // The locked card is given its tap handler too; this flag is what keeps a tap from opening it.
    card.stopReceiveTouchEvent = isLocked;

    const std::string picture = isLocked ? image("/scene/select/ui6-suo.png")
                                : isFree ? image("/scene/select/ui6-jiahao.png")
                                         : ui::course::folderOf(course.key) + "thumb.png";
    fitToCarCard(Image().newImageRect(card, picture));
    addDeveloperNote(card, std::string(course.key), {0, carCardSize().height / 2}, 0.5);
    return card;
}

void SceneSelect::openCourse(DisplayObject& card, std::string_view courseKey) {
    // Both ways out share this, and differ only in who supplies the level: the list that a tester
    // picks from, or kCardLevel.
    const auto open = [this, &card, courseKey](int level) { leaveBy(card, workshop(courseKey, level), kCardBounce); };
    if (APP().config.testMode && courseKey == kCourseWithLevels) {
        ui::test_level_select::createTestLevelList(card, open);
    } else {
        open(kCardLevel);
    }
}

void SceneSelect::addFreeBuildingButton() {
    const auto open = [this](const ui::ButtonEvent& event) {
        leaveBy(event.target, workshop(ui::course::FREE, kCornerLevel));
    };
    addCornerButton(TopCorner::Right, "/scene/select/add.png", ui::byPhase(ui::playTap, open)).name = "add";
}

ui::SceneDescriptor SceneSelect::workshop(std::string_view courseKey, int levelID) const {
    ui::scene_info::Name document;
    // Free building names no document; a course points at the data.json in its own folder.
    if (courseKey != ui::course::FREE) document = ui::course::folderOf(courseKey) + "data.json";
    return ui::scene_info::draw(scrollView_->getCurrentPageNo(), std::string(courseKey), document, levelID);
}

}  // namespace tolvo::menus
