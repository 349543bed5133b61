#pragma once

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/registries/transition_manager.h"
#include "ui/views/outlined_view.h"
#include "ui/views/page_layout.h"

namespace tolvo {
struct FocusedTouch;
}

namespace tolvo::ui {

/// One place in a paged grid.
struct GridCell {
    /// The index of its record, from 0. A blank cell's lies past the last record.
    int id = 0;
    /// In the grid's `layout`.
    Vec2 position;
    /// Empty while the cell is not drawn.
    Handle<DisplayObject> displayObject;
};

/// Records as pages of rows and columns, which any number of fingers can drag and which then snap to a page. A
/// finger that a QUORButton in tap mode gives up goes on to drag the pages. Pages count from 1.
class PagerSlideView : public OutlinedView {
public:
    /// Makes a cell's object, in any group. The grid takes it in and puts it in the cell's place.
    using CellRender = std::function<DisplayObject&(const GridCell&, PagerSlideView&)>;
    using PagerRender = std::function<void(PagerSlideView&)>;

    static constexpr double kSwitchMs = 200;

    PagerSlideView(const GridShape& shape, int totalRecordNum);

    /// A drag turned the page.
    Event<> flip;

    void attachCellRender(CellRender render) { cellRender_ = std::move(render); }
    /// Called after each drawing of the cells and each time the pages come to rest.
    void attachPagerRender(PagerRender render) { pagerRender_ = std::move(render); }
    /// Keeps only the current page and its two neighbours drawn.
    void setLazyLoading(bool isOn) { isLazy_ = isOn; }
    bool isLazyLoading() const { return isLazy_; }
    /// Fills the last page up with blank cells.
    void setAutoBlank(bool isOn) { autoBlank_ = isOn; }
    void setDebug(bool isOn) { debugMode_ = isOn; }

    /// Draws the cells and starts taking touches.
    void render();
    /// Draws the cells afresh.
    void refresh();
    /// The same for another number of records. Should the current page be gone, the last one becomes current, but
    /// the pages stay where they are.
    void adjustCellNum(int totalRecordNum);

    /// These three take the nearest page that exists, and none emits `flip`. A lazy grid always slides in kSwitchMs.
    void swithToPage(int page, double duration = kSwitchMs);
    void swithToPageImmediatly(int page);
    /// Moves nothing.
    void setCurrentPageNo(int page);

    /// Turning it off ends a drag under way.
    void setScrollAble(bool isOn);
    bool isScrollAble() const { return isScrollAble_; }
    /// Lets go of a finger that the grid holds. After the last one, the pages slide back.
    void clearFinger(TouchId finger);

    /// The group of the cells' objects, which moves as pages turn.
    Group& layout() const { return *layout_; }
    int getCurrentPageNo() const { return currentPageNo_; }
    int getTotalPageNum() const { return pages_.pageCount(totalRecordNum_); }
    int getRowNum() const { return pages_.shape().rows; }
    int getColumnNum() const { return pages_.shape().columns; }
    int getCellsPerPage() const { return pages_.cellsPerPage(); }
    const GridBoundary& getBoundary() const { return pages_.boundary(); }
    /// The lower edge of the last row, on screen.
    double cellsBottom() const;

    /// Cells last until the next `refresh` or `adjustCellNum`.
    std::span<const GridCell> getCells() const { return cells_; }
    std::span<const GridCell> getCellsInCurrentPage() const;
    /// Null for an id that the grid lacks.
    const GridCell* getCellById(int id) const;
    int getCellPageNo(int id) const { return pages_.pageOf(id); }
    std::vector<DisplayObject*> getAllCellsObject() const;

private:
    void layOutCells();
    void drawCells();
    void drawPage(int page);
    void renderPager();
    void debug(std::string_view message) const;

    bool onTouch(const FocusedTouch& event);
    void takeFinger(const TouchEvent& event);
    void follow(const TouchEvent& event);
    bool dropFinger(TouchId finger);
    void snap();
    double stripPlace() const;

    const PageLayout pages_;
    TransitionManager transMgr_{*this};
    Handle<Group> layout_;
    std::vector<GridCell> cells_;
    CellRender cellRender_;
    PagerRender pagerRender_;
    int totalRecordNum_;
    int currentPageNo_ = 1;
    bool isLazy_ = false;
    bool autoBlank_ = false;
    bool debugMode_ = false;
    bool isScrollAble_ = true;

    /// Where each finger that drags the pages last was.
    std::map<TouchId, Vec2> fingers_;
    /// Where the strip of pages stood as the last of them came.
    double dragStart_ = 0;
};

}  // namespace tolvo::ui
