#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car/document/saved_car_entry.h"
#include "engine/core/error.h"

namespace tolvo::car {

inline constexpr std::string_view savedFileName = "saved.data";

/// The one owner of "saved.data", the list of the child's cars, and of "delete.data", the folders to remove at the
/// next start. It keeps nothing in memory, so make one where it is needed: `SavedCars().list()`.
///
/// Each change is one write of the list, which keeps the entries and fields that it does not know. A folder is
/// listed only once it is whole, and queued only once it is unlisted: wherever the game is stopped, no car is lost.
/// A failure means that the list is as it was, and the user has been told.
class SavedCars {
public:
    explicit SavedCars(std::string_view fileName = savedFileName) : fileName_(fileName) {}

    /// Oldest first.
    std::vector<SavedCarEntry> list() const;
    std::optional<SavedCarEntry> findById(const ServiceId& id) const;

    /// Lists a car from the workshop as the newest. The car that it was edited from, if any, goes.
    Status add(const std::string& name, const std::optional<std::string>& replaces = {});
    /// Lists a downloaded car as the newest. Another copy of the same id goes.
    Status addDownloaded(const std::string& name, const ServiceId& id);
    /// Appends the folder of a painted figure, which is no car: "data/" and its name.
    Status addPaintedFigure(const std::string& path);
    /// The car's folder stays until the next start.
    Status remove(const std::string& name);
    Status markUploaded(const std::string& name);

    /// For start-up: removes the queued folders, except any that is still listed, and empties the queue.
    void removeQueuedFolders();

private:
    Json load() const;
    Status append(const Json& entry, const std::optional<std::string>& replaces);
    /// Writes the entries less the car named `without`, whose folder is then queued.
    Status store(Json entries, const std::optional<std::string>& without);

    std::string fileName_;
};

}  // namespace tolvo::car
