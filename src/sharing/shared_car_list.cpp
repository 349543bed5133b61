#include "sharing/shared_car_list.h"

#include <nlohmann/json.hpp>

#include "foundation/text/string_ext.h"
#include "sharing/shared_files.h"

namespace tolvo::sharing {
namespace {

constexpr std::size_t kMaxPathLength = 255;

/// The path names a file of the cache too, so it must not be able to name anything but a car's picture.
bool isThumbPath(std::string_view path) {
    return path.size() <= kMaxPathLength && isPlainPath(path) && path.ends_with(kThumbFile);
}

std::optional<SharedCarItem> parseItem(const Json& item) {
    const auto id = car::ServiceId::fromJson(json::field(item, "id"));
    const auto tb = json::text(item, "tb");
    if (!id || !tb || !isThumbPath(*tb)) return std::nullopt;
    return SharedCarItem{.id = *id, .tb = *tb, .dn = json::integer(item, "dn").value_or(0)};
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
