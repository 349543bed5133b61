/*
 * Checks the arithmetic of a paged grid and then the grid itself under fingers, jumps and changes
 * in the number of records. The layout places cells and picks the page a drag ends on; the grid
 * moves its layer by one width per page and snaps to a page on release. Six cells fill a page in
 * these tests, so 18 records make three pages. Each test acts, waits out the snap and compares
 * page number and offset. The last ones tie the grid to dots and to a page number in text.
 */
#include <set>

#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_manager.h"
#include "foundation/touch/touch_record.h"
#include "tests/ui/support/ui_test.h"
#include "ui/components/quor_button.h"
#include "ui/views/base_scene.h"
#include "ui/views/page_slider_view_helper.h"
#include "ui/views/pagers.h"

namespace tolvo::ui {
namespace {

constexpr Vec2 kCenter{1000, 1000};
constexpr double kWidth = 1000;
constexpr double kSnappedMs = 450;
/// Two rows of three, 100 apart. The middle of a page lies between the rows.
constexpr GridShape kShape{{kWidth, 800}, 2, 3, {.cell = Size{200, 200}}};

TEST(PageLayoutTest, CellsAreCentredOnEachPageWithTheSmallerGap) {
    const PageLayout wide(kShape);
    // Across, (1000 - 3 * 200) / 4 = 100 would be free between cells; down, (800 - 2 * 200) / 3 is
    // about 133. The smaller gap serves both ways, so centres are 300 apart and the rows lie at
    // -150 and 150.
    EXPECT_EQ(wide.cellCenter(0), (Vec2{-300, -150}));
    EXPECT_EQ(wide.cellCenter(5), (Vec2{300, 150}));
    EXPECT_EQ(wide.cellCenter(7), (Vec2{kWidth, -150}));
    EXPECT_EQ(wide.boundary().paddingY, 150);

    const PageLayout upright({{1000, 800}, 2, 2, {.left = 200, .top = 100, .cell = Size{200, 320}}, Axis::Vertical});
    // Here the gap is (800 - 100 - 2 * 320) / 3 = 20. The left margin of 200 moves the middle to x
    // = 100 and the top one of 100 moves it to y = 50, so the first cell is at 100 - 110 and 50 -
    // 170.
    EXPECT_EQ(upright.cellCenter(0), (Vec2{-10, -120}));
    // Cell 7 is the last of the second page, which lies one page height of 800 further down.
    EXPECT_EQ(upright.cellCenter(7), (Vec2{210, 800 + 220}));
}

TEST(PageLayoutTest, ATapLeavesEveryPageWhereItIsWhateverTheWidth) {
    // A width that does not divide evenly lets rounding creep into the resting places; a drag of
    // no length must still give the same page for each of them.
    const PageLayout layout({.size = {5275.690666666667, 800}});
    for (int page = 1; page < 200; ++page) {
        ASSERT_EQ(layout.pageAfterDrag(layout.restOf(page), layout.restOf(page)), page);
    }
}

class PagedGridTest : public UiTest {
protected:
    void make(int records, bool isLazy = false) {
        removeObject(grid);
        grid = stage().add<PagerSlideView>(kShape, records);
        grid->setPosition(kCenter);
        grid->setLazyLoading(isLazy);
        grid->attachCellRender([this](const GridCell& cell, Group& parent) -> auto& {
            Rect& card = display::newRect(parent, {}, {200, 200});
            component::add<QUORButton>(card,
                                       {.tap = true, .onRelease = [this, cell](auto&) { taps.push_back(cell.id); }});
            return card;
        });
        // Only the grid's own signal counts here, so a test can tell a turned page from one that
        // slid back.
        grid->flip.listen(*grid, [this] { ++flips; });
        grid->render();
    }

    double offset() const { return grid->layout().x(); }

    void expectAtRestOn(int page) const {
        sim::waitMs(kSnappedMs);
        EXPECT_EQ(grid->getCurrentPageNo(), page);
        // Page 1 rests at 0, page 2 at -1000, and so on.
        EXPECT_EQ(offset(), (1 - page) * kWidth);
    }

    std::set<int> drawnPages() const {
        std::set<int> pages;
        for (const GridCell& cell : grid->getCells()) {
            // A cell without a display object is one the grid knows of but has not drawn.
            if (cell.displayObject) pages.insert(grid->getCellPageNo(cell.id));
        }
        return pages;
    }

    Handle<PagerSlideView> grid;
    std::vector<int> taps;
    int flips = 0;
};

TEST_F(PagedGridTest, ADragOfMoreThanFifteenPercentTurnsThePageAndNoneGoesPastTheEnds) {
    // The limit is 150 on a width of 1000 and must be passed, not just met. A drag of -1300 from
    // page 1 is 300 beyond page 2 and so reaches page 3.
    const struct {
        int from;
        double drag;
        int to;
    } cases[] = {{2, -160, 3}, {2, -150, 2}, {2, 150, 2},  {2, 160, 1},
                 {2, 0, 2},    {1, 600, 1},  {3, -600, 3}, {1, -1300, 3}};
    for (const auto& [from, drag, to] : cases) {
        SCOPED_TRACE(fmt::format("{} from page {}", drag, from));
        make(18);
        grid->swithToPageImmediatly(from);
        // The count carries over from the case before, as make does not reset it.
        flips = 0;
        sim::drag(kCenter, kCenter + Vec2{drag, 0}, 2);
        expectAtRestOn(to);
        EXPECT_EQ(flips, from == to ? 0 : 1);
    }
}

TEST_F(PagedGridTest, ACellTakesATapAndGivesASwipeUpWithoutAJump) {
    make(18);
    // The centre of cell 5 on the first page. After one page turn the same spot holds cell 11.
    const Vec2 card{1300, 1150};
    sim::tap(card);
    sim::down(card);
    for (const double moved : {90, 110, 120}) sim::moveTo(card - Vec2{moved, 0});
    // The cell still has the finger up to here. The grid then counts from 120 on, so the move to
    // 320 shifts it by 200 and not by 320.
    EXPECT_EQ(offset(), 0);
    sim::moveTo(card - Vec2{320, 0});
    EXPECT_EQ(offset(), -200);
    sim::up(card - Vec2{320, 0});
    expectAtRestOn(2);
    sim::tap(card);
    EXPECT_EQ(taps, (std::vector{5, 11}));
}

TEST_F(PagedGridTest, ThePagesFollowTheMiddleOfTwoFingersAndNeverJumpAsOneComesOrGoes) {
    make(18);
    sim::down({800, 1000}, 1);
    sim::down({1400, 1000}, 2);
    sim::moveTo({1200, 1000}, 2);
    // The middle of the fingers goes from 1100 to 1000.
    EXPECT_EQ(offset(), -100);
    sim::up({1200, 1000}, 2);
    sim::waitMs(100);
    const double snapping = offset();
    // With one finger lifted the page starts to slide back, although the other finger is still
    // down.
    EXPECT_GT(snapping, -100);
    sim::moveTo({500, 1000}, 1);
    sim::waitMs(100);
    // Moving the remaining finger by 300 halts the slide where it was and adds to it, without a
    // jump.
    EXPECT_EQ(offset(), snapping - 300);
    sim::up({500, 1000}, 1);
    expectAtRestOn(2);
}

TEST_F(PagedGridTest, ADragThatBreaksOffSlidesBackAndTheNextOneWorks) {
    // 400 is far beyond the 150 that turn a page, so returning to page 1 shows that the broken
    // drag was not taken for a finished one.
    const Vec2 end = kCenter - Vec2{400, 0};
    const std::function<void()> endings[] = {
        [&] { sim::cancel(); },
        [&] { TouchManager().clearAllFocus(), sim::up(end); },
        [&] { grid->setScrollAble(false), sim::up(end), grid->setScrollAble(true); },
        [&] {
            // Lies over the grid and blocks touches just before the finger comes up there.
            Rect& cover = display::newScreenTouchArea(stage());
            cover.touch.listen(cover, TOUCH_BLOCKER);
            sim::up(end);
            cover.removeSelf();
        },
    };
    for (const auto& breakOff : endings) {
        make(18);
        sim::down(kCenter);
        sim::slide(kCenter, end);
        breakOff();
        expectAtRestOn(1);
        sim::drag(kCenter, kCenter - Vec2{200, 0});
        expectAtRestOn(2);
    }
}

TEST_F(PagedGridTest, ALazyGridKeepsThePageAndItsNeighboursHoweverItGotThere) {
    make(6000, true);
    EXPECT_EQ(drawnPages(), (std::set{1, 2}));
    for (int page = 2; page <= 3; ++page) {
        sim::drag(kCenter, kCenter - Vec2{200, 0});
        expectAtRestOn(page);
    }
    EXPECT_EQ(drawnPages(), (std::set{2, 3, 4}));

    grid->swithToPage(500, 5000);
    expectAtRestOn(500);
    EXPECT_EQ(drawnPages(), (std::set{499, 500, 501}));
    // Beyond the last of 1000 pages the number is held at 1000, which has a neighbour on one side
    // only. Likewise -3 below becomes 1.
    grid->swithToPageImmediatly(5000);
    EXPECT_EQ(drawnPages(), (std::set{999, 1000}));
    grid->swithToPage(-3);
    expectAtRestOn(1);
    // Pages 1 and 2 with six cells each; what was drawn on the way has been taken down.
    EXPECT_EQ(grid->layout().numChildren(), 12);
    // The two drags count as flips; the three jumps by page number do not.
    EXPECT_EQ(flips, 2);
}

TEST_F(PagedGridTest, BlankCellsFillTheLastPageAndLosingThatPageMovesNothing) {
    make(7);
    EXPECT_EQ(grid->getAllCellsObject().size(), 7U);
    grid->setAutoBlank(true);
    grid->refresh();
    EXPECT_EQ(grid->layout().numChildren(), 12);

    grid->swithToPageImmediatly(2);
    EXPECT_EQ(grid->getCellsInCurrentPage().front().id, 6);
    grid->adjustCellNum(6);
    EXPECT_EQ(grid->getCurrentPageNo(), 1);
    // The current page number drops to 1 with the loss of page 2, but the layer stays where it was
    // until something moves it.
    EXPECT_EQ(offset(), -kWidth);

    grid->adjustCellNum(0);
    sim::drag(kCenter, kCenter - Vec2{400, 0});
    expectAtRestOn(1);
    // No cell renderer has been attached to this grid, and render refuses to go on without one.
    EXPECT_THROW(stage().add<PagerSlideView>(kShape, 1).render(), Error);
}

TEST_F(PagedGridTest, DotsStandAboutTheirOriginAndTellWhichWasTapped) {
    make(18);
    auto& dots = stage().add<DotPager>();
    dots.setPosition({1000, 1600});
    dots.selectPage.listen(dots, [this](int page) { grid->swithToPage(page); });
    showPagesIn(dots, *grid);
    grid->refresh();
    // This picture marks the current page. Three dots 80 apart about x = 1000 stand at 920, 1000
    // and 1080.
    EXPECT_EQ(sim::findLeaf("ui6-heidian-1.png")->center().x, 920);
    sim::tap({1080, 1600});
    expectAtRestOn(3);
    EXPECT_EQ(sim::findLeaf("ui6-heidian-1.png")->center().x, 1080);
}

TEST_F(PagedGridTest, ManyDotsComeCloserToStayWithinTheirWidth) {
    // Four dots at 140 fit into 900 and keep their spacing, the first at 1000 - 1.5 * 140 = 790.
    // Fifteen would need 2100, so they stand 60 apart and begin at 580.
    for (const auto& [pages, spacing] : {std::pair{4, 140.0}, std::pair{15, 900.0 / 15}}) {
        auto& dots = stage().add<DotPager>(DotStyle{.spacing = 140, .maxWidth = 900});
        dots.setPosition({1000, 1600});
        dots.render(1, pages);
        EXPECT_NEAR(sim::findLeaf("ui6-heidian-1.png")->center().x, 1000 - (pages - 1) / 2.0 * spacing, 1e-9);
        dots.removeSelf();
        sim::waitMs(0);
    }
}

TEST_F(PagedGridTest, TheReadyMadeGridsShowTheirPageNumbers) {
    const auto makeCell = [](Group& group, auto&, auto&) { display::newRect(group, {}, {100, 100}); };
    PageSlider& slider = newPageSlider(stage(), {.itemCount = 25, .makeCell = makeCell, .pageNo = 2});
    sim::waitMs(kSnappedMs);
    EXPECT_GT(sim::findLeaf("2 / 5").value().center().y, slider.grid().cellsBottom());
    slider.removeSelf();

    PagerSlideView& plain = BaseScene::addSlideViewWithNumberPager(stage(), 17);
    plain.attachCellRender([](auto&, Group& parent) -> auto& { return display::newGroup(parent); });
    plain.render();
    EXPECT_TRUE(sim::findLeaf("1/2"));
    // With no records left the label must not read as page 1 of 0.
    plain.adjustCellNum(0);
    EXPECT_FALSE(sim::findLeaf("1/0"));
}

}  // namespace
}  // namespace tolvo::ui
