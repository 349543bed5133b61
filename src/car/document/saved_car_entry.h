#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files/json.h"

namespace tolvo::car {

/// The web service's id of a car. It is a text or a number, and stays the one that it came as.
struct ServiceId {
    /// As it goes into an address.
    std::string text;
    bool isNumber = false;

    /// Nothing for a value of any other type.
    static std::optional<ServiceId> fromJson(const Json& value);
    Json toJson() const;

    bool operator==(const ServiceId&) const = default;
};

/// One car of "saved.data".
struct SavedCarEntry {
    /// Its folder under "data/": one plain path component.
    std::string name;
    /// It was sent to the web service, or fetched from it.
    bool uploaded = false;
    /// Only a downloaded car has one.
    std::optional<ServiceId> id;

    bool operator==(const SavedCarEntry&) const = default;
};

/// Nothing for an entry that is no car's, such as a painted figure's.
std::optional<SavedCarEntry> parseSavedCarEntry(const Json& entry);
/// The cars of the list, in its order.
std::vector<SavedCarEntry> parseSavedCars(const Json& list);

}  // namespace tolvo::car
