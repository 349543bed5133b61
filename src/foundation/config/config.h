#pragma once

#include <string>
#include <vector>

#include "engine/device/service_settings.h"
#include "engine/http/message.h"
#include "foundation/config/table_view_list.h"

namespace tolvo {

/// The document that names this installation to the web service.
inline constexpr const char* kInstallIdFile = "install_id";

/// The game's scales and the child's way through the levels. Levels count from 1.
struct GameSettings {
    /// Of the workshop's grid and its pieces.
    double gridScale = 3.125;
    double carScale = 0.2;
    /// The least scale of a loaded car.
    double carScaleOld = 0.2;
    double sceneScale = 1;
    int current_level = 1;
    /// The level that the finish popup offers next.
    int current_next_level = 1;
    /// The one setting that outlives a run.
    int openedLevelNum = 1;
    /// The levels' names, in the order they are played.
    std::vector<std::string> levelSetting;
    /// The zoom choices of run mode and build mode, from 1.
    int runZoomRecord = 1;
    int buildZoomRecord = 1;

    /// Sets `openedLevelNum` and stores it. When storing fails, the levels stay open for this run.
    void saveOpenedLevelNum(int count);
};

/// The web service's addresses, all empty when the deployment names none, and what a request says of us.
struct NetworkSettings {
    std::string baseURL;
    std::string test;
    std::string upload;
    std::string newest;
    std::string best;
    std::string json;
    std::string report;
    /// The headers that stay the same for the whole run. They hold the API key: never log them.
    HttpHeaders fixedHeaders;

    /// The headers of one request.
    HttpHeaders genHeaders() const;
};

/// The settings of this run. They change in memory only.
struct Config {
    bool debug = false;
    /// Developer mode.
    bool testMode = false;
    std::string font;
    /// Whether the background music is on.
    bool music_state = true;
    /// The page that level select opens on, from 1.
    int level_select_page = 1;
    std::string app_id = "kesi_tolvo_app";
    std::string security_key;
    /// Goes before the names of the few pictures that have a desktop variant.
    std::string desktopPrefix;
    GameSettings game;
    NetworkSettings network;
    TableViewList tableViewList;
    /// The deployment's own settings: the digest prefix, the certificates, the store's address.
    ServiceSettings service;

    /// The defaults, completed from the device, the documents and the resources.
    static Config load(const ServiceSettings& service);
};

}  // namespace tolvo
