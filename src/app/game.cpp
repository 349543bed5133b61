/*
 * Takes the game from its splash to the first screen, and down again at the end. The constructor
 * only creates the splash and gives it a callback; startUp then makes the services, registers the
 * screens, tidies the stored files and enters a scene. The destructor's body runs before the
 * members are destroyed, so the scenes are cleared while the services still exist.
 */
#include "app/game.h"

#include <nlohmann/json.hpp>

#include "app/screens.h"
#include "car/catalogue/lock_table.h"
#include "car/document/saved_cars.h"
#include "course_game/car_game.h"
#include "engine/core/event_loop.h"
#include "engine/device/device.h"
#include "engine/files/files.h"
#include "figures/game/game_manager.h"
#include "foundation/global_init.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/log/overlays.h"
#include "level_doc/runtime.h"
#include "sharing/error_report.h"
#include "ui/toolkit.h"

namespace tolvo::app {
namespace {

/// The game starts whatever could not be tidied.
void logFailure(const Status& status) {
    if (!status) Log().error(status.reason());
}

// An existing file is left alone, so the id made on the first run lasts for the later ones.
void makeInstallId() {
    if (!files().exists({kInstallIdFile, BaseDir::Documents})) logFailure(Data().save(kInstallIdFile, uuid()));
}

void emptyTemporaryFolder() {
    const FilePath folder{"", BaseDir::Temporary};
    if (files().exists(folder)) logFailure(files().emptyFolder(folder));
}

}  // namespace

/// Made from the top down, and ended from the bottom up.
struct Game::Services {
    explicit Services(const ServiceSettings& service) : foundation(service) {}

    Foundation foundation;
    figures::GameManager games;
    car::LockTable lockTable;
    ui::Toolkit toolkit;
    level_doc::Runtime levelDocuments;
};

Game::Game(GameOptions options) {
    // The callback owns the options, because the constructor's parameter may be gone when it runs.
    splash_.create([this, options = std::move(options)] { startUp(options); });
}

Game::~Game() {
    device().applicationEvent.emit(ApplicationEvent::Exit);
    scenes().clear();
    eventLoop().endFrame();
}

void Game::startUp(const GameOptions& options) {
    services_ = std::make_unique<Services>(options.service);
    APP().init();
    // The names must have their classes before gotoScene looks one up below.
    registerScreens(ui::sceneRegistry());
    services_->games.registerGame<course_game::CarGame>(course_game::CarGame::kName);
    if (Log().getDebugMode()) showMemoryUsageOnScreenTop();
    makeInstallId();
    emptyTemporaryFolder();
    // Folders queued for removal go before any screen is entered.
    car::SavedCars().removeQueuedFolders();
    sharing::registerCrashReporter(APP().config.network);
    device().applicationEvent.emit(ApplicationEvent::Start);

    if (options.firstScreen) {
        splash_.skip();
        ui::gotoScene(*options.firstScreen);
    } else {
        ui::gotoScene(ui::scene_info::home(), ui::transition::forward());
    }
}

}  // namespace tolvo::app
