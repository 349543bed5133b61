/*
 * Shows one list from the service, fetching a picture and a replay for each card, and lets a tap
 * download the car or open the saved copy. The constructor flags the items that are already saved;
 * a finished download sets the same flag, so the next tap takes the other way. Callbacks keep
 * references to items, so list_.items must not change its size once the cards are made.
 */
#include "menus/sharing/shared_cars.h"

#include "menus/gallery/operation_preview.h"

namespace tolvo::menus {
namespace {

constexpr double kPictureFadeMs = 500;
constexpr double kDownloadedScale = 0.05;

}  // namespace

SharedCars::SharedCars(ui::MyScene& scene, sharing::NetworkManager& client, sharing::SharedCarList list,
                       Vec2 downloadsPlace)
    : CardList(scene, client), list_(std::move(list)), downloadsPlace_(downloadsPlace) {
    for (const car::SavedCarEntry& saved : car::SavedCars().list()) {
        if (!saved.id) continue;
        // With |= an item matched by one saved car stays marked when the next saved car does not
        // match.
        for (sharing::SharedCarItem& item : list_.items) item.hasDownloaded |= item.id == *saved.id;
    }
    showCards(list_.items.size());
}

void SharedCars::fillCard(SharingCard& card, int index) {
    sharing::SharedCarItem& item = list_.items[index];
    card.name = "car " + item.id.text;
    card.onChosen([this, &card, &item] { choose(card, item); });
    // The client is shared by all the cards, so it is pointed at this one just before its
    // requests.
    client_.setLoadingParams(card, {});
    fetchPicture(card, item);
    fetchReplay(card, item);
    if (item.dn > 0) card.addBadge(item.dn);
    if (item.hasDownloaded) card.addMark();
}

// The replies may come after the card has gone. While it is there, so are this list and the item.
void SharedCars::fetchPicture(SharingCard& card, const sharing::SharedCarItem& item) {
    client_.requestThumb(list_.thumb_url, item.tb, [this, card = Handle(card)](const FilePath& file, auto*) {
        // Null both when the card has gone and when the file gives no picture; neither has
        // anything to fade in.
        Picture* picture = card ? card->addPicture(file) : nullptr;
        if (picture) scene_.transMgr.addFrom(*picture, {.time = kPictureFadeMs, .alpha = 0});
    });
}

void SharedCars::fetchReplay(SharingCard& card, const sharing::SharedCarItem& item) {
    const auto addButton = [this, card = Handle(card)](const FilePath& file, auto*) {
        if (card) card->addReplayButton([this, file] { OperationPreview::open(scene_, file); });
    };
    // The second choice, for when the record cannot be had. By then the client may point at
    // another card, so its loading place is set again. If the document fails too, the card simply
    // has no replay button.
    const auto useDocument = [this, card = Handle(card), &item, addButton] {
        if (!card) return;
        client_.setLoadingParams(*card, {});
        client_.requestThumb(list_.thumb_url, item.pathOf(sharing::kDocumentFile), addButton, {}, sharing::noTip);
    };
    client_.requestThumb(list_.thumb_url, item.pathOf(sharing::kRecordFile), addButton, useDocument, sharing::noTip);
}

void SharedCars::choose(SharingCard& card, sharing::SharedCarItem& item) {
    if (!item.hasDownloaded) {
        openPreview(card, "/scene/webview/ui7-icon-3-3.png",
                    [this, card = Handle(card), &item](CarPreview& preview) { download(preview, card, item); });
    } else if (const auto saved = car::SavedCars().findById(item.id)) {
        openEditOrPlay(card, saved->name);
    }
}

void SharedCars::download(CarPreview& preview, const Handle<SharingCard>& card, sharing::SharedCarItem& item) {
    const auto onDone = [this, preview = Handle(preview), card, &item](const HttpResponse&, const FilePath&) {
        // The preview goes when the list does, so past this check `this` and `item` still exist.
        if (!preview) return;
        item.hasDownloaded = true;
        if (card) card->addMark();
        // Success sends the panel to the Downloaded tab, at a twentieth of its size; a failed
        // request runs closer(), which returns it to the card.
        preview->closeInto(downloadsPlace_, kDownloadedScale);
    };
    client_.requestJson(list_.thumb_url, item, onDone, preview.closer());
}

}  // namespace tolvo::menus
