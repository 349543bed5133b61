/*
 * Reads the entries of the saved list into typed values and turns service ids back into JSON. An
 * entry without a plain name is skipped, and the rest of the list is still read. An id is held as
 * text with a flag for its type, so that it can be written as it came.
 */
#include "car/document/saved_car_entry.h"

#include <nlohmann/json.hpp>

#include "engine/files/numbers.h"

namespace tolvo::car {

std::optional<ServiceId> ServiceId::fromJson(const Json& value) {
    if (const auto asText = json::text(value)) return ServiceId{.text = *asText};
    // A long whole number would lose digits on its way through a double.
    if (value.is_number_integer()) return ServiceId{.text = value.dump(), .isNumber = true};
    const std::optional<double> number = json::number(value);
    if (!number) return std::nullopt;
    const std::optional<int> whole = wholeNumber(*number);
    // A double with a whole value is written without a fraction, so 12.0 becomes "12".
    return ServiceId{.text = whole ? std::to_string(*whole) : formatNumber(*number), .isNumber = true};
}

Json ServiceId::toJson() const {
    // Parsing the text restores the number with all its digits. If it does not parse, it goes out
    // as text.
    return isNumber ? json::parse(text).value_or(text) : Json(text);
}

std::optional<SavedCarEntry> parseSavedCarEntry(const Json& entry) {
    const std::optional<std::string> name = json::text(entry, "name");
    if (!name || !isPlainName(*name)) return std::nullopt;
    return SavedCarEntry{.name = *name,
                         .uploaded = json::field(entry, "uploaded") == true,
                         .id = ServiceId::fromJson(json::field(entry, "id"))};
}

std::vector<SavedCarEntry> parseSavedCars(const Json& list) {
    std::vector<SavedCarEntry> cars;
    for (const Json& entry : json::list(list).value_or(std::span<const Json>())) {
        if (auto car = parseSavedCarEntry(entry)) cars.push_back(std::move(*car));
    }
    return cars;
}

}  // namespace tolvo::car
