// The web service's list of cars. What it names becomes an address, a file of the cache and an id in "saved.data".

#include <nlohmann/json.hpp>

#include "fuzz/support/target.h"
#include "sharing/shared_car_list.h"
#include "sharing/shared_files.h"

namespace tolvo::fuzz {

Seeds seeds() {
    return {R"({"thumb_url":"https://example.org/cars","items":[{"id":7,"tb":"a/7/thumb.png","dn":3},)"
            R"({"id":"x1","tb":"thumb.png/../thumb.png"}]})",
            R"({"thumb_url":"","items":{}})"};
}

void run(std::string_view input) {
    using namespace sharing;
    for (const SharedCarItem& item : parseSharedCarList(input).value_or(SharedCarList()).items) {
        for (const char* file : {kThumbFile, kDocumentFile, kRecordFile, kBodyFile, kCustomArchive}) {
            const std::string path = item.pathOf(file);
            require(isPlainPath(path) && path.ends_with(file), "\"{}\" is no path of a car's {}", path, file);
        }
        const Json stored = json::parse(json::encode(item.id.toJson())).value_or(Json());
        require(car::ServiceId::fromJson(stored) == item.id, "the id \"{}\" does not read back", item.id.text);
    }
}

}  // namespace tolvo::fuzz
