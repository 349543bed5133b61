#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "foundation/config/assets.h"
#include "ui/views/pager_slide_view.h"

// The page indicators of a paged grid. Pages count from 1.
namespace tolvo::ui {

struct DotStyle {
    double spacing = 80;
    /// The widest the row may be, in units; many pages bring the dots closer. 0: no limit.
    double maxWidth = 0;
    std::string dot = image("/scene/select/ui6-heidian-2.png");
    std::string currentDot = image("/scene/select/ui6-heidian-1.png");
};

/// A row of dots about its origin, one for each page.
class DotPager : public Group {
public:
    explicit DotPager(DotStyle style = {}) : style_(std::move(style)) {}

    /// The dot of that page was tapped.
    Event<int> selectPage;

    void render(int current, int total);
    void clear();

private:
    DotStyle style_;
};

/// The current page and the number of pages, as text.
class NumberPager : public Group {
public:
    explicit NumberPager(double fontSize = 32, std::string separator = "/");

    Text& text() const { return *text_; }
    void render(int current, int total) const;

private:
    Handle<Text> text_;
    std::string separator_;
};

/// Has the grid keep the pager up to date, for as long as that is there.
template <typename Pager>
void showPagesIn(Pager& pager, PagerSlideView& grid) {
    grid.attachPagerRender([pager = Handle(pager)](const PagerSlideView& view) {
        if (pager) pager->render(view.getCurrentPageNo(), view.getTotalPageNum());
    });
}

}  // namespace tolvo::ui
