#include "ui/views/closing_row.h"

#include "engine/time/tweens.h"

namespace tolvo::ui {
namespace {

constexpr double kSlideMs = 200;
/// The list scrolls once its items leave less of it free than this.
constexpr double kLeastSpare = 30;

}  // namespace

ClosingRow::ClosingRow(DragableScrollView& list, std::vector<Item> items, double gap)
    : list_(list), items_(std::move(items)), gap_(gap), trailingPadding_(list.padding.trailing) {
    if (!items_.empty()) start_ = items_.front().object->x() - items_.front().width / 2;
    fitScrolling();
}

void ClosingRow::setShown(DisplayObject& item, bool isShown) const {
    if (std::exchange(item.isVisible, isShown) == isShown) return;
    // Every place is worked out afresh, so a slide that is cut short leaves no trace.
    double left = start_;
    for (const auto& [object, width] : items_) {
        tweens().cancel(*object);
        if (object == &item) {
            object->setX(left + width / 2);
        } else {
            tweens().to(*object, {.time = kSlideMs, .x = left + width / 2});
        }
        if (object->isVisible) left += width + gap_;
    }
    fitScrolling();
}

void ClosingRow::fitScrolling() const {
    double full = 0;
    double shown = 0;
    for (const auto& [object, width] : items_) {
        const double room = (width + gap_) * list_->handleGroup().xScale();
        full += room;
        if (object->isVisible) shown += room;
    }
    const bool fits = shown <= list_->width() - kLeastSpare;
    // The list goes by the whole row, so the room of the hidden items comes off its padding. When the others fit, all
    // the room does, and the row can rest nowhere but at its start.
    list_->padding.trailing = trailingPadding_ - (fits ? full : full - shown);
    list_->setListScrollable(true);
    list_->scrollToProperPosition();
    list_->setListScrollable(!fits);
}

}  // namespace tolvo::ui
