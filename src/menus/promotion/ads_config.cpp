/*
 * Reads the promotion's settings from JSON, falling back to a built-in list, and works out from a
 * running count which app is due.
 */
#include "menus/promotion/ads_config.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundation/storage/data_manager.h"

namespace tolvo::menus {
namespace {

std::optional<AdsConfig> parse(const Json& root) {
    const auto rate = json::number(root, "rate");
    const auto repeatTimes = json::integer(root, "repeatTimes");
    const auto coachNums = json::integer(root, "coachNums");
    const auto apps = json::list(root, "advertisements");
    // These four fields are required together, so one that is missing or of the wrong type rejects
    // the whole file.
    if (!rate || !repeatTimes || !coachNums || !apps) return std::nullopt;

    AdsConfig config{.rate = *rate, .repeatTimes = *repeatTimes, .coachNums = *coachNums};
    config.baseImageDir = json::text(root, "baseImageDir").value_or(config.baseImageDir);
    for (const Json& app : *apps) {
        const auto name = json::text(app, "name");
        const auto url = json::text(app, "url");
        if (!name || !url) return std::nullopt;
        config.advertisements.push_back({*name, *url});
    }
    return config;
}

}  // namespace

AdsConfig AdsConfig::builtIn() {
    AdsConfig config;
    for (const char* name : {"puddle-boats", "moon-picnic", "snail-post", "drum-garden", "kite-hill", "snow-pals"}) {
        config.advertisements.push_back({name, fmt::format("https://store.example/apps/{}", name)});
    }
    return config;
}

AdsConfig AdsConfig::load(const FilePath& replacement) {
    // A file that cannot be loaded becomes a null value, which fails the same checks as a wrong
    // one and so leads to the built-in settings.
    return parse(Data().loadJson(replacement.name, replacement.base).value_or(Json())).value_or(builtIn());
}

const Advertisement* AdsConfig::entryFor(int times) const {
    // Computed in 64 bits so that the subtraction cannot overflow. With 5 first counts, 6 apps and
    // 5 passes, count 6 is turn 0, the first app; count 12 is turn 6, the first app again; count
    // 35 is the last turn and 36 gives null. An empty list fails the range check before the
    // division by its size.
    const std::int64_t turn = std::int64_t{times} - coachNums - 1;
    const std::int64_t apps = std::ssize(advertisements);
    return turn >= 0 && turn < apps * repeatTimes ? &advertisements[turn % apps] : nullptr;
}

}  // namespace tolvo::menus
