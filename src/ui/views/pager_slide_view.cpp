/*
 * Lays records out as cells on a strip of pages, draws them through a callback and moves the strip
 * under fingers. Touches pass through onTouch, which takes a finger, follows it and lets it go; a
 * lift then snaps to a page by way of swithToPage. Page changes go through setCurrentPageNo, which
 * keeps the number in range, and drawCells fills whatever the new page needs. A cell's
 * displayObject handle tells whether it is drawn.
 */
#include "ui/views/pager_slide_view.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_manager.h"

namespace tolvo::ui {
namespace {

constexpr double kSnapMs = 400;

// Both ends are clamped, so a page that does not exist yields an empty span. With 10 cells, 6 to a
// page, page 2 holds ids 6 to 9, and pages 0 and 3 hold none.
template <typename Cell>
std::span<Cell> cellsOfPage(std::span<Cell> cells, int page, int cellsPerPage) {
    const auto start = [&](int pageNo) {
        return cells.begin() + std::clamp((pageNo - 1) * cellsPerPage, 0, static_cast<int>(cells.size()));
    };
    return {start(page), start(page + 1)};
}

}  // namespace

PagerSlideView::PagerSlideView(const GridShape& shape, int totalRecordNum)
    : OutlinedView(shape.size), pages_(shape), totalRecordNum_(totalRecordNum) {
    // Behind the cells, so that their buttons are offered a finger first.
    display::newTouchArea(*this, {}, shape.size);
    layout_ = display::newGroup(*this);
    // A finger whose focus was cleared ends without a word to the grid.
    touches().fingerEnded.listen(*this, [this](const TouchEvent& event) { clearFinger(event.id); });
}

void PagerSlideView::render() {
    debug(fmt::format("lazy loading mode = {}", isLazy_));
    refresh();
    TouchManager().registerObject(*this, std::bind_front(&PagerSlideView::onTouch, this));
    debug("touch event added");
}

void PagerSlideView::refresh() {
    // This goes before layOutCells, which drops the handles that lead to the old objects.
    for (const GridCell& cell : cells_) removeObject(cell.displayObject);
    debug("all display objects in cells has been cleared");
    layOutCells();
    drawCells();
    renderPager();
}

void PagerSlideView::adjustCellNum(int totalRecordNum) {
    debug(fmt::format("adjust cells num:{}", totalRecordNum));
    totalRecordNum_ = totalRecordNum;
    // Clamps against the new count: at 6 cells a page, going from 13 records to 12 turns page 3
    // into page 2.
    setCurrentPageNo(currentPageNo_);
    refresh();
}

void PagerSlideView::swithToPage(int page, double duration) {
    setCurrentPageNo(page);
    // Fills the target page before it slides in. A lazy grid also drops the pages further than one
    // from it here, even one still in view.
    drawCells();
    transMgr_.cancelAll();
    const Tween slide{.time = isLazy_ ? kSwitchMs : duration, .onComplete = [this] { renderPager(); }};
    transMgr_.add(*layout_, tweenAlong(pages_.shape().direction, pages_.restOf(currentPageNo_), slide));
}

void PagerSlideView::swithToPageImmediatly(int page) {
    setCurrentPageNo(page);
    drawCells();
    transMgr_.cancelAll();
    layout_->setPosition(stepAlong(pages_.shape().direction, pages_.restOf(currentPageNo_)));
    renderPager();
}

// With no records there are 0 pages; the outer max then still gives page 1.
void PagerSlideView::setCurrentPageNo(int page) {
    currentPageNo_ = std::max(1, std::min(page, getTotalPageNum()));
}

void PagerSlideView::setScrollAble(bool isOn) {
    isScrollAble_ = isOn;
    while (!isOn && !fingers_.empty()) clearFinger(fingers_.begin()->first);
}

// A finger that the grid does not hold starts no slide, which matters because the constructor's
// listener passes on fingers that end elsewhere too.
void PagerSlideView::clearFinger(TouchId finger) {
    if (dropFinger(finger) && fingers_.empty()) swithToPage(currentPageNo_, kSnapMs);
}

double PagerSlideView::cellsBottom() const {
    return localToContent({0, getBoundary().yMax - getBoundary().paddingY}).y;
}

std::span<const GridCell> PagerSlideView::getCellsInCurrentPage() const {
    return cellsOfPage(getCells(), currentPageNo_, getCellsPerPage());
}

const GridCell* PagerSlideView::getCellById(int id) const {
    return id >= 0 && id < std::ssize(cells_) ? &cells_[id] : nullptr;
}

std::vector<DisplayObject*> PagerSlideView::getAllCellsObject() const {
    std::vector<DisplayObject*> objects;
    for (const GridCell& cell : cells_) {
        if (cell.displayObject) objects.push_back(cell.displayObject.get());
    }
    return objects;
}

// With autoBlank_, 7 records at 6 a page make 12 cells, of which ids 7 to 11 are blank.
void PagerSlideView::layOutCells() {
    const int count = autoBlank_ ? getTotalPageNum() * getCellsPerPage() : totalRecordNum_;
    cells_.clear();
    for (int id = 0; id < count; ++id) cells_.push_back({.id = id, .position = pages_.cellCenter(id)});
    debug(fmt::format("cell num:{}", count));
}

void PagerSlideView::drawCells() {
    if (!isLazy_) {
        for (int page = 1; page <= getTotalPageNum(); ++page) drawPage(page);
        return;
    }
    debug("lazy loading");
    for (const GridCell& cell : cells_) {
        if (!cell.displayObject || std::abs(getCellPageNo(cell.id) - currentPageNo_) <= 1) continue;
        debug(fmt::format("clear cell:{} - {}", getCellPageNo(cell.id), cell.id));
        removeObject(cell.displayObject);
    }
    // The current page comes first. A neighbour beyond either end has no cells to draw.
    for (const int offset : {0, -1, 1}) drawPage(currentPageNo_ + offset);
}

void PagerSlideView::drawPage(int page) {
    for (GridCell& cell : cellsOfPage(std::span(cells_), page, getCellsPerPage())) {
        if (cell.displayObject) continue;
        require(static_cast<bool>(cellRender_), "no cellRender method");
        debug(fmt::format("load cell:{}", cell.id));
        DisplayObject& object = cellRender_(cell, *this);
        layout_->insert(object);
        object.setPosition(cell.position);
        // Marks the cell as drawn, so that later passes skip it.
        cell.displayObject = object;
    }
}

void PagerSlideView::renderPager() {
    if (pagerRender_) pagerRender_(*this);
}

void PagerSlideView::debug(std::string_view message) const {
    if (debugMode_) Log().debug(fmt::format("scroll view - {}", message));
}

bool PagerSlideView::onTouch(const FocusedTouch& event) {
    if (!isScrollAble_ || !TouchManager().canFocus(event.id, *this)) return false;
    // A finger not held, or held but no longer focused, is taken afresh in whatever phase it
    // arrives, unless it is ending. So a drag can begin midway through a touch.
    const bool isHeld = event.isFocused && fingers_.contains(event.id);
    if (!isHeld) {
        if (event.isOver()) return false;
        takeFinger(event);
    } else if (event.phase == TouchPhase::Ended) {
        // A lift may turn the page, even while other fingers stay down; a cancelled touch only
        // slides back.
        dropFinger(event.id);
        snap();
    } else if (event.phase == TouchPhase::Cancelled) {
        clearFinger(event.id);
    } else {
        follow(event);
    }
    return true;
}

void PagerSlideView::takeFinger(const TouchEvent& event) {
    fingers_[event.id] = event.position;
    TouchManager().setFocus(*this, event.id);
    transMgr_.cancelAll();
    // Read after the slide is cancelled, so that the drag is measured from where the strip
    // stopped.
    dragStart_ = stripPlace();
}

void PagerSlideView::follow(const TouchEvent& event) {
    transMgr_.cancelAll();
    // The pages follow the fingers' centre, which one finger moves by its share.
    const Vec2 move = event.position - std::exchange(fingers_[event.id], event.position);
    const Axis direction = pages_.shape().direction;
    layout_->translate(stepAlong(direction, along(direction, move) / static_cast<double>(fingers_.size())));
}

// Focus that has passed to another object is left alone.
bool PagerSlideView::dropFinger(TouchId finger) {
    if (TouchManager().getFocusTarget(finger) == this) TouchManager().unsetFocus(finger);
    return fingers_.erase(finger) > 0;
}

// With pages 1000 long, a drag from 0 to -200 exceeds the 0.15 share and leads to page 2, while
// one to -100 returns to page 1. Dragging page 1 to 200 asks for page 0, which swithToPage clamps
// to 1, so flip stays silent.
void PagerSlideView::snap() {
    const int before = currentPageNo_;
    swithToPage(pages_.pageAfterDrag(dragStart_, stripPlace()), kSnapMs);
    if (currentPageNo_ != before) flip.emit();
}

double PagerSlideView::stripPlace() const {
    return along(pages_.shape().direction, layout_->position());
}

}  // namespace tolvo::ui
