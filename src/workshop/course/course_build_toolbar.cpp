/*
 * Lays out the cards of a course's pieces on a tray, and keeps them closed up as cards are hidden
 * or shown again.
 */
#include "workshop/course/course_build_toolbar.h"

#include <algorithm>

#include "car/catalogue/config.h"

namespace tolvo::workshop {
namespace {

constexpr ui::Padding kPadding{.leading = 30, .trailing = 30};
constexpr double kShift = -10;
constexpr double kRise = 0.35;
constexpr double kRollDelayMs = 1500;
constexpr double kRollMs = 200;

}  // namespace

CourseBuildToolbar::CourseBuildToolbar(std::span<Ghost* const> ghosts, PieceMaker make, PieceTouch onTouch)
    : list_(add<PaletteList>(room(), loadBlocksByGroup(*this, ghosts), kPadding)) {
    list_.handOut(std::move(make), std::move(onTouch));
    place(kShift, kRise);
    std::vector<ui::ClosingRow::Item> cards;
    for (const Handle<PaletteCard>& card : list_.layer().cards()) cards.push_back({card, card->width()});
    // Takes the same interval that loadBlocksByGroup laid the cards out with, so that closing up
    // keeps the spacing.
    row_.emplace(list_, std::move(cards), car::config::courseInterval);
    list_.roll(kRollDelayMs, kRollMs);
}

bool CourseBuildToolbar::isUsedUp() const {
    // With no cards at all this is true as well.
    return std::ranges::none_of(list_.layer().cards(), [](const Handle<PaletteCard>& card) { return card->isVisible; });
}

}  // namespace tolvo::workshop
