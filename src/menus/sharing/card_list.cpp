/*
 * Lays out cards six to a page and opens what a chosen one leads to. A derived class calls
 * showCards with its count, and each cell's card comes back to it through fillCard. A preview
 * hangs from the scene's view and not from the list, so the `removing` event is what ties its life
 * to the list's.
 */
#include "menus/sharing/card_list.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/mod_color.h"
#include "menus/gallery/gallery_entry_select.h"
#include "ui/views/page_slider_view_helper.h"

namespace tolvo::menus {
namespace {

constexpr double kTopMarginShare = 0.045;
constexpr int kReturnPage = 1;

}  // namespace

void CardList::showCards(std::size_t count) {
    if (count == 0) return;
    const int itemCount = static_cast<int>(count);
    const auto makeCell = [this, itemCount](Group& cell, ui::PagerSlideView&, const ui::GridCell& place) {
        auto& card = cell.add<SharingCard>();
        // With 7 items, ids 0 to 6 are filled; a cell with id 7 keeps its empty frame.
        if (place.id < itemCount) fillCard(card, place.id);
    };
    const ui::GridInsets insets{.top = screen().H * kTopMarginShare, .cell = SharingCard::cellSize()};
    ui::newPageSlider(*this, {.itemCount = itemCount,
                              .rows = 2,
                              .columns = 3,
                              .insets = insets,
                              .makeCell = makeCell,
                              .numberColor = hexColor("#4f9bb8ff")});
}

void CardList::openPreview(const SharingCard& card, const char* actionIcon, CarPreview::Action action) {
    const auto start = [this, action = std::move(action)](CarPreview& preview) {
        // Set right before the action, because the client is shared and filling a card may have
        // pointed it elsewhere.
        client_.setLoadingParams(preview.panel(), {});
        action(preview);
    };
    auto& preview = scene_.view().add<CarPreview>(card, image(actionIcon), start);
    removing.listen(preview, [&preview] { preview.removeSelf(); });
}

void CardList::openEditOrPlay(const SharingCard& card, const std::string& carName) const {
    GalleryEntrySelect::openForCar(scene_, card, carName, kReturnPage);
}

}  // namespace tolvo::menus
