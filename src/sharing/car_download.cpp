#include "sharing/car_download.h"

#include <algorithm>

#include "car/document/car_folder.h"
#include "engine/files/files.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::sharing {

std::string newDownloadName() {
    constexpr std::size_t kLength = 12;
    return getUID(kLength);
}

void CarDownload::addPart(CarFiles brought) {
    std::ranges::move(brought, std::back_inserter(files_));
    if (--partsToCome_ == 0 && !hasFailed_) store();
}

void CarDownload::addCachedPart(const std::string& name, const FilePath& cached) {
    std::optional<std::string> bytes = files().read(cached);
    if (!bytes) return fail();
    addPart({{name, std::move(*bytes)}});
}

void CarDownload::fail() {
    if (!std::exchange(hasFailed_, true) && order_.onFail) order_.onFail();
}

std::optional<std::string> CarDownload::unusedName() const {
    constexpr int kDraws = 8;
    std::string name = order_.name;
    // The tail is drawn again, so that a prefix such as that of a free car stays.
    const std::size_t tail = name.size() - std::min(name.size(), newDownloadName().size());
    for (int draw = 0; files().exists(car::CarFolder::saved(name).path); ++draw) {
        if (draw == kDraws) return std::nullopt;
        name.replace(tail, std::string::npos, newDownloadName());
    }
    return name;
}

/// The list is written last, so it never names a folder that is not whole. A folder is written only where nothing
/// stood, so a failure removes nothing but what the download made.
void CarDownload::store() {
    const std::optional<car::SavedCarEntry> listed = order_.savedCars.findById(order_.id);
    const std::optional<std::string> name = listed ? listed->name : unusedName();
    if (!name) return fail();
    const car::CarFolder folder = car::CarFolder::saved(*name);

    const Status written = listed ? Status::success() : writeFolder(folder.path);
    if (!written) reportStorageFailure(written);
    if (written && order_.savedCars.addDownloaded(folder.name(), order_.id)) {
        if (order_.onDone) order_.onDone(order_.document, folder.document());
        return;
    }
    if (!listed) std::ignore = files().removeTree(folder.path);
    fail();
}

Status CarDownload::writeFolder(const FilePath& folder) const {
    Status status = files().makeFolders(folder);
    for (const auto& [name, bytes] : files_) {
        if (status) status = files().write(folder / name, bytes);
    }
    return status ? files().write(folder / kDocumentFile, order_.document.body) : status;
}

}  // namespace tolvo::sharing
