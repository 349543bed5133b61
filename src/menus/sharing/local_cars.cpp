/*
 * Filters the saved cars down to one kind and gives each a card that opens either the edit-or-play
 * choice or a preview that uploads the car. Cards and callbacks keep references into cars_, so it
 * must not grow, shrink or be reordered after the constructor.
 */
#include "menus/sharing/local_cars.h"

#include <algorithm>

namespace tolvo::menus {
namespace {

void showUploaded(SharingCard& card) {
    card.addMark();
    card.disable();
}

}  // namespace

LocalCars::LocalCars(ui::MyScene& scene, sharing::NetworkManager& client, Kind kind)
    : CardList(scene, client), kind_(kind), cars_(car::SavedCars().list()) {
    std::erase_if(cars_, [kind](const auto& entry) { return kind == Kind::Downloaded ? !entry.id : entry.uploaded; });
    std::ranges::reverse(cars_);
    // Comes last, since fillCard looks cars up by their final index.
    showCards(cars_.size());
}

void LocalCars::fillCard(SharingCard& card, int index) {
    car::SavedCarEntry& entry = cars_[index];
    card.name = "car " + entry.name;
    card.addPicture(car::CarFolder::saved(entry.name).thumb());
    if (kind_ == Kind::Downloaded) return card.onChosen([this, &card, &entry] { openEditOrPlay(card, entry.name); });
    // The constructor dropped uploaded cars, so this is a card filled again after its car was
    // uploaded from here.
    if (entry.uploaded) return showUploaded(card);

    card.onChosen([this, &card, &entry] {
        openPreview(card, "/scene/webview/ui7-icon-5-3.png",
                    [this, card = Handle(card), &entry](CarPreview& preview) { upload(preview, card, entry); });
    });
}

void LocalCars::upload(CarPreview& preview, const Handle<SharingCard>& card, car::SavedCarEntry& entry) {
    const auto onDone = [preview = Handle(preview), card, &entry](const HttpResponse&) {
        // The preview goes when the list does, so past this check `entry` still exists.
        if (!preview) return;
        entry.uploaded = true;
        if (card) showUploaded(*card);
        preview->close();
    };
    client_.upload(entry.name, {}, onDone, preview.closer());
}

}  // namespace tolvo::menus
