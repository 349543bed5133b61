/*
 * Gathers the settings of a run from the deployment's settings, the device, the screen metrics,
 * stored data and the bundled level order. `Config::load` therefore needs the device, screen and
 * data services to be up. Most of the network settings are fixed at that point, while `genHeaders`
 * adds the installation's name anew for each request.
 */
#include "foundation/config/config.h"

#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/display/text.h"
#include "engine/files/numbers.h"
#include "foundation/config/platform.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/storage/data_manager.h"

namespace tolvo {
namespace {

constexpr const char* kOpenedLevelsFile = "level_open.data";
constexpr const char* kLevelOrderFile = "assets/levels/build/levels.setting";

GameSettings loadGameSettings() {
    GameSettings game;
    // The two scales go opposite ways: where `IPAD_PRO` is 0.5, `carScaleOld` grows from 0.2 to
    // 0.4 and `sceneScale` shrinks from 1 to 0.5.
    game.carScaleOld /= screen().IPAD_PRO;
    game.sceneScale *= screen().IPAD_PRO;
    game.openedLevelNum = Data().loadInteger(kOpenedLevelsFile, 1);
    // The loop walks a span into this document, so it must stay a named variable that outlives the
    // loop. A document that is no list gives an empty span and leaves no level names.
    const Json order = Data().load(kLevelOrderFile, BaseDir::Resources);
    for (const Json& entry : json::list(order).value_or(std::span<const Json>())) {
        // A level may be named by text or by a number, which is turned into text; entries of
        // another kind are skipped.
        if (const auto name = json::text(entry)) game.levelSetting.push_back(*name);
        if (const auto number = json::number(entry)) game.levelSetting.push_back(formatNumber(*number));
    }
    return game;
}

NetworkSettings makeNetworkSettings(const ServiceSettings& service, const std::string& appId) {
    const auto address = [&](const char* operation) {
        // Nothing is put between the two parts, so a base address has to end with a slash.
        return service.baseURL.empty() ? "" : service.baseURL + "api/kesi_tolvo_v1/" + operation;
    };
    const DeviceInfo& info = device().info();
    const std::string version = Device::appVersion();
    return {
        .baseURL = service.baseURL,
        .test = address("test"),
        .upload = address("upload"),
        .newest = address("newest"),
        .best = address("best"),
        .json = address("json_file"),
        .report = address("report"),
        .fixedHeaders = {{"x-kesi-app", appId},
                         {"x-kesi-key", service.apiKey},
                         {"x-kesi-ver", version.empty() ? "1.0" : version},
                         {"x-kesi-model", info.model},
                         {"x-kesi-platform", info.platformName},
                         {"x-kesi-device_id", device().deviceId()},
                         {"x-kesi-screen_width", formatNumber(info.pixels.width)},
                         {"x-kesi-screen_height", formatNumber(info.pixels.height)},
                         {"x-kesi-json_ver", "1"}},
    };
}

}  // namespace

// The count is taken as given, even when it is lower than the one before.
void GameSettings::saveOpenedLevelNum(int count) {
    openedLevelNum = count;
    std::ignore = Data().saveInteger(kOpenedLevelsFile, count);
}

HttpHeaders NetworkSettings::genHeaders() const {
    HttpHeaders headers = fixedHeaders;
    // Read at each call, so a name stored during the run is in the next request's headers. Until
    // there is one, the header goes out empty.
    const Json installId = Data().loadJson(kInstallIdFile).value_or(Json());
    headers.set("x-kesi-install_id", json::text(installId).value_or(""));
    return headers;
}

Config Config::load(const ServiceSettings& service) {
    Config config{.font = kDefaultFont,
                  .security_key = service.securityKey,
                  .desktopPrefix = platform::isMacOS() ? "desktop-" : "",
                  .game = loadGameSettings(),
                  .tableViewList = TableViewList::forScreenWidth(screen().RW),
                  .service = service};
    // This waits until `config` exists, because `app_id` gets its value from the member's default.
    config.network = makeNetworkSettings(service, config.app_id);
    printLine("###########");
    printLine(device().deviceId());
    return config;
}

}  // namespace tolvo
