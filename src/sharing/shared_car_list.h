#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car/document/saved_car_entry.h"

namespace tolvo::sharing {

/// One car of the web service.
struct SharedCarItem {
    car::ServiceId id;
    /// Where its "thumb.png" lies under the list's `thumb_url`: a plain relative path.
    std::string tb;
    /// The number on its badge.
    int dn = 0;
    /// The saved cars list its id. The service does not say this: the sharing screen does.
    bool hasDownloaded = false;

    /// The path of another of the car's files, such as "record.json".
    std::string pathOf(std::string_view fileName) const;
};

/// The newest or the best cars, in the service's order.
struct SharedCarList {
    /// More pages than a child will turn.
    static constexpr std::size_t kMaxItems = 3000;

    std::string thumb_url;
    std::vector<SharedCarItem> items;
};

/// Nothing for a reply that is no list. A malformed item is left out.
std::optional<SharedCarList> parseSharedCarList(std::string_view reply);

}  // namespace tolvo::sharing
