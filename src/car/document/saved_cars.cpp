/*
 * Keeps the list of saved cars, and a queue of folders waiting to be deleted. Each change loads
 * the list, edits it in memory and ends in `store`, which saves it and then queues the folder of
 * the entry that was taken off. The folders themselves are deleted only later, by
 * `removeQueuedFolders`, which passes over any name that is on the list.
 */
#include "car/document/saved_cars.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "car/document/car_folder.h"
#include "engine/files/files.h"
#include "foundation/log/logger.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::car {
namespace {

constexpr const char* kDeleteQueue = "delete.data";

bool isCarNamed(const Json& entry, const std::string& name) {
    return json::field(entry, "name") == name;
}

// Takes off the first match alone. A second entry of the same name stays, and `isListed` then
// keeps the folder out of the queue.
void unlist(Json& entries, const std::string& name) {
    const auto entry = std::ranges::find_if(entries, [&](const Json& each) { return isCarNamed(each, name); });
    if (entry != entries.end()) entries.erase(entry);
}

/// As a car's, or as a painted figure's.
bool isListed(const Json& entries, const CarFolder& folder) {
    return std::ranges::any_of(
        entries, [&](const Json& entry) { return isCarNamed(entry, folder.name()) || entry == folder.path.name; });
}

}  // namespace

std::vector<SavedCarEntry> SavedCars::list() const {
    return parseSavedCars(load());
}

std::optional<SavedCarEntry> SavedCars::findById(const ServiceId& id) const {
    for (SavedCarEntry& car : list()) {
        // A car without an id matches nothing, and the type counts as well: the text "12" is not
        // the number 12. The list is a fresh copy, so its entry can be moved out.
        if (car.id == id) return std::move(car);
    }
    return std::nullopt;
}

Status SavedCars::add(const std::string& name, const std::optional<std::string>& replaces) {
    return append({{"name", name}, {"uploaded", false}}, replaces);
}

Status SavedCars::addDownloaded(const std::string& name, const ServiceId& id) {
    // A car fetched a second time takes the place of its earlier download, whose folder is then
    // queued.
    const std::optional<SavedCarEntry> earlier = findById(id);
    return append({{"name", name}, {"uploaded", true}, {"id", id.toJson()}},
                  earlier ? std::make_optional(earlier->name) : std::nullopt);
}

Status SavedCars::addPaintedFigure(const std::string& path) {
    // A painted figure's entry is a bare text, not an object with a name.
    return append(path, std::nullopt);
}

Status SavedCars::remove(const std::string& name) {
    return store(load(), name);
}

Status SavedCars::markUploaded(const std::string& name) {
    Json entries = load();
    for (Json& entry : entries) {
        if (isCarNamed(entry, name)) entry["uploaded"] = true;
    }
    // Nothing is taken off the list, so nothing is queued.
    return store(std::move(entries), std::nullopt);
}

void SavedCars::removeQueuedFolders() {
    for (const Json& queued : Data().load(kDeleteQueue, Json::array())) {
        const std::string name = json::text(queued).value_or("");
        // A name may have been listed again since it was queued, and its folder is then in use.
        // The check for a plain name comes first, before any path is made from it.
        if (!isPlainName(name) || isListed(load(), CarFolder::saved(name))) continue;
        if (const Status removed = files().removeTree(CarFolder::saved(name).path); !removed) {
            Log().error(removed.reason());
        }
    }
    const bool isToEmpty =
        files().exists({kDeleteQueue, BaseDir::Documents}) && Data().loadJson(kDeleteQueue) != Json::array();
    // A queue that is already an empty list is not written again.
    if (isToEmpty) std::ignore = Data().save(kDeleteQueue, Json::array());
}

Json SavedCars::load() const {
    return Data().load(fileName_, Json::array());
}

Status SavedCars::append(const Json& entry, const std::optional<std::string>& replaces) {
    // Loading a missing list would write it, and so raise a second alert on a full disk.
    Json entries = files().exists({fileName_, BaseDir::Documents}) ? load() : Json::array();
    // The new entry goes to the end before the old one is taken off. If both have the same name,
    // the older one is found first and goes, and the folder stays out of the queue because the
    // name is still listed.
    entries.push_back(entry);
    return store(std::move(entries), replaces);
}

Status SavedCars::store(Json entries, const std::optional<std::string>& without) {
    if (without) unlist(entries, *without);
    Status stored = Data().save(fileName_, entries);
    // The folder is queued only once the shorter list has been saved. If that save fails, the car
    // may still be listed on disk, and its folder must stay.
    if (stored && without && !isListed(entries, CarFolder::saved(*without))) {
        Json queue = Data().load(kDeleteQueue, Json::array());
        queue.push_back(*without);
        // The change stands even so: a folder that is not queued only takes up room.
        std::ignore = Data().save(kDeleteQueue, queue);
    }
    return stored;
}

}  // namespace tolvo::car
