// "saved.data", and after a line break "delete.data": through a start and every change of the list.

#include "car/document/saved_cars.h"

#include <algorithm>

#include "car/document/car_folder.h"
#include "engine/files/files.h"
#include "fuzz/support/target.h"

namespace tolvo::fuzz {
namespace {

using namespace car;

// Turns a failed status into a failed check that carries its reason, for calls that must succeed
// whatever the input is.
void expect(const Status& status) {
    require(static_cast<bool>(status), "{}", status.reason());
}

// Cuts the input at its first line break, which stays at the head of the second part: "[]\n{}" is
// planted as "[]" and "\n{}". Without a break the whole input goes to the saved list and the
// second file is written empty.
void plantFiles(std::string_view input) {
    const std::size_t lineBreak = std::min(input.find('\n'), input.size());
    expect(files().emptyFolder({"", BaseDir::Documents}));
    expect(files().write({std::string(savedFileName), BaseDir::Documents}, input.substr(0, lineBreak)));
    expect(files().write({"delete.data", BaseDir::Documents}, input.substr(lineBreak)));
}

// Makes a folder for each listed car, as far as the name allows, then lets a fresh SavedCars work
// through the removal queue. Whatever the queue names, a listed car's folder has to survive.
void startAndKeep(const std::vector<SavedCarEntry>& cars) {
    // A name may be too long for a folder.
    std::vector<FilePath> folders;
    for (const SavedCarEntry& car : cars) {
        const FilePath folder = CarFolder::saved(car.name).path;
        if (files().makeFolders(folder)) folders.push_back(folder);
    }
    SavedCars().removeQueuedFolders();
    for (const FilePath& folder : folders) require(files().isFolder(folder), "a listed car's folder was removed");
}

}  // namespace

Seeds seeds() {
    return {R"([{"name":"1700000000-a","uploaded":false},"data/figure",{"name":"b","uploaded":true,"id":7}])"
            "\n"
            R"(["gone","b","figure","../x"])",
            R"([{"name":"c","uploaded":true,"id":"x1","other":[1.5]},{"name":"c"}])"
            "\n{}"};
}

void run(std::string_view input) {
    plantFiles(input);
    SavedCars savedCars;
    const std::vector<SavedCarEntry> before = savedCars.list();
    startAndKeep(before);

    // Hashing the input keeps the name the same when an input is run again in this process, yet a
    // list could hold it only by containing its own hash.
    const std::string added = "a name that no input guesses: " + std::to_string(std::hash<std::string_view>()(input));
    expect(savedCars.add(added));
    expect(savedCars.markUploaded(added));
    expect(savedCars.remove(added));
    require(savedCars.list() == before, "adding and removing one car changed the others");

    if (before.empty()) return;
    // The reference points into the copy taken before the changes, so it stays valid while
    // savedCars grows.
    const SavedCarEntry& last = before.back();
    expect(last.id ? savedCars.addDownloaded(added, *last.id) : savedCars.add(added, last.name));
    require(savedCars.list().back().name == added, "the newest car is not listed");
    startAndKeep(savedCars.list());
}

}  // namespace tolvo::fuzz
