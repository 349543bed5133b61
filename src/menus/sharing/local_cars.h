#pragma once

#include <vector>

#include "menus/sharing/card_list.h"

namespace tolvo::menus {

/// The saved cars that were downloaded, to change or drive; or those that are not uploaded yet, to upload.
class LocalCars : public CardList {
public:
    enum class Kind { Downloaded, NotUploaded };

    LocalCars(ui::MyScene& scene, sharing::NetworkManager& client, Kind kind);

private:
    void fillCard(SharingCard& card, int index) override;
    void upload(CarPreview& preview, const Handle<SharingCard>& card, car::SavedCarEntry& entry);

    Kind kind_;
    /// Newest first.
    std::vector<car::SavedCarEntry> cars_;
};

}  // namespace tolvo::menus
