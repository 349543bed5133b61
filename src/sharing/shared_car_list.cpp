#include "sharing/shared_car_list.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/text/string_ext.h"
#include "sharing/shared_files.h"

namespace tolvo::sharing {
namespace {

constexpr std::size_t kMaxPathLength = 255;

/// The files of a car that are fetched by the path of its picture, and kept in the cache under it.
constexpr const char* kFetchedFiles[] = {kThumbFile, kDocumentFile, kRecordFile, kCustomArchive};

/// The path names files of the cache too, so it must not be able to name anything but a car's picture, and each
/// of the car's files that it leads to must take every file operation.
bool isThumbPath(const SharedCarItem& item) {
    const std::string_view path = item.tb;
    return path.size() <= kMaxPathLength && isPlainPath(path) && path.ends_with(kThumbFile) &&
           std::ranges::all_of(kFetchedFiles, [&](const char* file) { return isStorablePath(item.pathOf(file)); });
}

std::optional<SharedCarItem> parseItem(const Json& item) {
    const auto id = car::ServiceId::fromJson(json::field(item, "id"));
    const auto tb = json::text(item, "tb");
    if (!id || !tb) return std::nullopt;
    SharedCarItem shared{.id = *id, .tb = *tb, .dn = json::integer(item, "dn").value_or(0)};
    if (!isThumbPath(shared)) return std::nullopt;
    return shared;
}

}  // namespace

std::string SharedCarItem::pathOf(std::string_view fileName) const {
    return string_ext::replace(tb, kThumbFile, fileName);
}

std::optional<SharedCarList> parseSharedCarList(std::string_view reply) {
    const Json root = json::parse(reply).value_or(Json());
    const auto thumbURL = json::text(root, "thumb_url");
    const auto items = json::list(root, "items");
    if (!thumbURL || !items) return std::nullopt;

    SharedCarList list{.thumb_url = *thumbURL};
    for (const Json& entry : *items) {
        if (list.items.size() == SharedCarList::kMaxItems) break;
        if (auto item = parseItem(entry)) list.items.push_back(std::move(*item));
    }
    return list;
}

}  // namespace tolvo::sharing
