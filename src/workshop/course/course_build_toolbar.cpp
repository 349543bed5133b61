#include "workshop/course/course_build_toolbar.h"

#include <algorithm>

#include "car/catalogue/config.h"
#include "engine/time/tweens.h"

namespace tolvo::workshop {
namespace {

using car::config::courseInterval;

constexpr ui::Padding kPadding{.leading = 30, .trailing = 30};
constexpr double kShift = -10;
constexpr double kRise = 0.35;
constexpr double kRollDelayMs = 1500;
constexpr double kRollMs = 200;
constexpr double kCloseUpMs = 200;

}  // namespace

CourseBuildToolbar::CourseBuildToolbar(std::span<Ghost* const> ghosts, PieceMaker make, PieceTouch onTouch)
    : list_(add<PaletteList>(room(), loadBlocksByGroup(*this, ghosts), kPadding)), row_(list_.layer().localBounds()) {
    list_.handOut(std::move(make), std::move(onTouch));
    place(kShift, kRise);
    fitScrolling(row_.width());
    list_.roll(kRollDelayMs, kRollMs);
}

void CourseBuildToolbar::setCardVisible(CourseCard& card, bool isShown) {
    if (std::exchange(card.isVisible, isShown) == isShown) return;
    double left = row_.xMin;
    for (const Handle<PaletteCard>& each : list_.layer().cards()) {
        const double x = left + each->width() / 2;
        tweens().cancel(*each);
        if (each == &card) {
            each->setX(x);
        } else {
            tweens().to(*each, {.time = kCloseUpMs, .x = x});
        }
        if (each->isVisible) left += each->width() + courseInterval;
    }
    fitScrolling(left - courseInterval - row_.xMin);
}

bool CourseBuildToolbar::isUsedUp() const {
    return std::ranges::none_of(list_.layer().cards(), [](const Handle<PaletteCard>& card) { return card->isVisible; });
}

void CourseBuildToolbar::fitScrolling(double shownWidth) {
    const double scale = list_.layer().xScale();
    const bool fits = (shownWidth + courseInterval) * scale <= list_.width() - kPadding.leading;
    // The list goes by the whole row, so the room of the hidden cards comes off its padding. When the others fit, all
    // the room does, and the row can rest nowhere but at its start.
    const double freed = row_.width() - (fits ? 0 : shownWidth);
    list_.padding.trailing = kPadding.trailing - freed * scale;
    list_.setListScrollable(true);
    list_.scrollToProperPosition();
    list_.setListScrollable(!fits);
}

}  // namespace tolvo::workshop
