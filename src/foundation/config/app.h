#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/core/service.h"
#include "foundation/config/config.h"

namespace tolvo {

/// The page that each paged developer list was left on, from 1.
struct PageInfo {
    int scene = 1;
    int templatePage = 1;
    int gallery = 1;
};

/// Where level documents and their pictures are looked for.
struct LevelDocSettings {
    std::string imagesSubfolder = "assets/levels/sprites";
    std::string levelsSubfolder = "assets/levels";
};

/// The application: its settings, and its answers to the system's keys and events.
class App : public Owner, public Service<App> {
public:
    explicit App(const ServiceSettings& service);

    const bool isSimulator;
    Config config;
    PageInfo pageInfo;
    LevelDocSettings levelDocSettings;

    /// Leaves debug logging and developer mode to the simulator.
    void init();

    static void onEverySceneCreate();
    static void onEverySceneDestroy();
};

inline App& APP() {
    return App::get();
}

}  // namespace tolvo
