#pragma once

#include "menus/promotion/ads_config.h"
#include "ui/buttons/button_view.h"

namespace tolvo::menus {

/// Promotes the maker's other apps: now and then a button slides into a screen's corner, and leads by way of a
/// poster and the parental gate to a store page.
class Ads {
public:
    /// The document that counts the opportunities.
    static constexpr const char* kCounterFile = "ads.data";

    explicit Ads(AdsConfig config = AdsConfig::load()) : config_(std::move(config)) {}

    /// Takes one opportunity. Gives the button that it put into `parent`, or null when it shows none, as it never
    /// does on Android and Windows. What it shows does not need this object.
    ui::ButtonView* offer(Group& parent) const;

    /// Opens the poster of one app over everything.
    Group& createAdsView(const Advertisement& app) const;

private:
    const Advertisement* countOpportunity() const;
    bool hasPictures(const Advertisement& app) const;
    ui::ButtonView& addPromotionButton(Group& parent, const Advertisement& app) const;

    AdsConfig config_;
};

}  // namespace tolvo::menus
