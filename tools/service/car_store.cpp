/*
 * Keeps each car in a folder named by its number, with the files of its archive and a count of
 * downloads. The methods work from the disk on each call and build every path with pathOf. add()
 * checks a whole archive before it writes, so a refused one leaves nothing behind.
 */
#include "tools/service/car_store.h"

#include <algorithm>
#include <array>

#include "engine/files/numbers.h"
#include "engine/files/zip.h"
#include "tools/disk/disk.h"
#include "tools/service/numbered_entries.h"

namespace tolvo {
namespace {

constexpr std::array kCarFiles{"data.json", "thumb.png", "record.json", "body.png", "custom.zip"};
// Not among kCarFiles, so an archive cannot bring its own count and read() does not hand it out.
constexpr const char* kDownloadsFile = "downloads";

bool isCarFile(std::string_view name) {
    return std::ranges::find(kCarFiles, name) != kCarFiles.end();
}

// The data and the thumbnail must be there and the other three may be, but one unknown name
// refuses the whole archive.
bool isCar(const std::vector<ZipEntry>& entries) {
    const auto holds = [&](std::string_view name) { return std::ranges::count(entries, name, &ZipEntry::name) > 0; };
    return holds("data.json") && holds("thumb.png") && std::ranges::all_of(entries, isCarFile, &ZipEntry::name);
}

}  // namespace

std::optional<int> CarStore::add(std::string_view archive) {
    const auto entries = decodeZip(archive);
    if (!entries || !isCar(*entries)) return std::nullopt;
    const int id = nextNumberIn(folder_);
    for (const auto& [name, bytes] : *entries) disk::write(pathOf(std::to_string(id), name), bytes);
    return id;
}

std::vector<StoredCar> CarStore::newest() const {
    std::vector<StoredCar> cars;
    for (const int id : numbersIn(folder_)) cars.push_back({id, downloadsOf(std::to_string(id))});
    return cars;
}

std::vector<StoredCar> CarStore::best() const {
    std::vector<StoredCar> cars = newest();
    // Being stable, the sort leaves cars with equal counts in the order of newest().
    std::ranges::stable_sort(cars, std::greater(), &StoredCar::downloads);
    return cars;
}

std::optional<std::string> CarStore::read(std::string_view id, std::string_view name) const {
    // Both parts are checked before they become a path: the id must be a number and the name a
    // listed one.
    if (!parseInteger(id) || !isCarFile(name)) return std::nullopt;
    return disk::read(pathOf(id, name));
}

void CarStore::countDownload(std::string_view id) {
    disk::write(pathOf(id, kDownloadsFile), std::to_string(downloadsOf(id) + 1));
}

std::string CarStore::pathOf(std::string_view id, std::string_view name) const {
    return fmt::format("{}/{}/{}", folder_, id, name);
}

int CarStore::downloadsOf(std::string_view id) const {
    // A car without a readable count has 0, so add() need not write one and the first download
    // stores 1.
    return parseInteger(disk::read(pathOf(id, kDownloadsFile)).value_or("")).value_or(0);
}

}  // namespace tolvo
