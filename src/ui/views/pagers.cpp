/*
 * Draws the current page of a grid either as a row of tappable dots or as text. The dots are
 * rebuilt at each render, and a tap only emits selectPage, leaving the turn to its listeners; the
 * text object is kept and rewritten.
 */
#include "ui/views/pagers.h"

#include <algorithm>

#include "engine/display/display.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"
#include "ui/components/quor_button.h"

namespace tolvo::ui {

void DotPager::render(int current, int total) {
    clear();
    // Ten dots at spacing 80 under a maxWidth of 600 move in to 60. The check on total avoids
    // dividing by zero.
    const double spacing =
        style_.maxWidth > 0 && total > 0 ? std::min(style_.spacing, style_.maxWidth / total) : style_.spacing;
    for (int page = 1; page <= total; ++page) {
        Picture& dot = Image().newImageRect(*this, page == current ? style_.currentDot : style_.dot);
        dot.name = fmt::format("page {}", page);
        // Centres the row: four dots at spacing 80 run from -120 to 120.
        dot.setX((page - (total + 1) / 2.0) * spacing);
        component::add<QUORButton>(
            dot, {.overScale = 1, .onRelease = [this, page](const TouchEvent&) { selectPage.emit(page); }});
    }
}

void DotPager::clear() {
    clearChildren(*this);
}

NumberPager::NumberPager(double fontSize, std::string separator)
    : text_(display::newText(*this, "", {}, fontSize)), separator_(std::move(separator)) {}

void NumberPager::render(int current, int total) const {
    debugLine(fmt::format("current:{}", current));
    // An empty grid has no page to count: "1 / 0" would only puzzle.
    text_->setText(total > 0 ? fmt::format("{}{}{}", current, separator_, total) : "");
}

}  // namespace tolvo::ui
