#pragma once

#include "menus/sharing/car_preview.h"
#include "sharing/network_manager.h"

namespace tolvo::menus {

/// The pages of cards under one tab of the sharing screen. It lives no longer than the screen and its client.
class CardList : public Group {
protected:
    CardList(ui::MyScene& scene, sharing::NetworkManager& client) : scene_(scene), client_(client) {}

    /// Makes the grid, unless there is nothing to show.
    void showCards(std::size_t count);
    /// Called each time the card's page comes near.
    virtual void fillCard(SharingCard& card, int index) = 0;

    /// The spinners of the action turn on the preview, which goes if the list does.
    void openPreview(const SharingCard& card, const char* actionIcon, CarPreview::Action action);
    void openEditOrPlay(const SharingCard& card, const std::string& carName) const;

    ui::MyScene& scene_;
    sharing::NetworkManager& client_;
};

}  // namespace tolvo::menus
