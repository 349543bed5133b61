/*
 * Changes which files travel with a car: the optional ones are sent if they exist, and on download
 * they are asked for before they are fetched.
 */
#include "sharing/network_manager.h"

#include <array>

#include "engine/files/files.h"

namespace tolvo::sharing {
namespace {

constexpr std::array kOptionalFiles{kRecordFile, kBodyFile};

}  // namespace

void NetworkManager::upload(const std::string& name, std::vector<std::string>, const OnReply& onDone,
                            const Callback& onFail) {
    const car::CarFolder folder = car::CarFolder::saved(name);
    std::vector<std::string> names{kThumbFile, kDocumentFile};
    for (const char* optional : kOptionalFiles) {
        if (files().isFile(folder.path / optional)) names.emplace_back(optional);
    }
    uploadArchive(folder, names, onDone, onFail);
}

void NetworkManager::fetchParts(const Download& download, const std::string& baseURL, const SharedCarItem& item) {
    // Three parts in all, counted before the first fetch because a cached file is added at once.
    download->expectParts(1 + std::ssize(kOptionalFiles));
    fetchPart(download, baseURL, item, kThumbFile);
    for (const char* name : kOptionalFiles) {
        const auto fetch = [=, this](const HttpResponse&) { fetchPart(download, baseURL, item, name); };
        // A file that the check does not find still counts as a part, an empty one; otherwise the
        // count would never reach zero and the car would not be stored.
        const auto doWithout = [download] { download->addPart({}); };
        checkUrl(baseURL, item.pathOf(name), fetch, doWithout, noTip);
    }
}

}  // namespace tolvo::sharing
