#pragma once

#include "menus/sharing/card_list.h"

namespace tolvo::menus {

/// The service's newest or best cars, to watch and to download.
class SharedCars : public CardList {
public:
    /// A downloaded car flies to `downloadsPlace`, on screen.
    SharedCars(ui::MyScene& scene, sharing::NetworkManager& client, sharing::SharedCarList list, Vec2 downloadsPlace);

private:
    void fillCard(SharingCard& card, int index) override;
    void fetchPicture(SharingCard& card, const sharing::SharedCarItem& item);
    void fetchReplay(SharingCard& card, const sharing::SharedCarItem& item);
    void choose(SharingCard& card, sharing::SharedCarItem& item);
    void download(CarPreview& preview, const Handle<SharingCard>& card, sharing::SharedCarItem& item);

    sharing::SharedCarList list_;
    Vec2 downloadsPlace_;
};

}  // namespace tolvo::menus
