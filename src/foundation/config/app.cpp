#include "foundation/config/app.h"

#include "engine/device/device.h"
#include "foundation/log/logger.h"

namespace tolvo {
namespace {

/// Left to the system, the back key would take a child out of the game.
bool swallowsKey(const KeyEvent& event) {
    const std::string& platform = device().info().platformName;
    return event.keyName == "back" && (platform == "Android" || platform == "WinPhone");
}

/// The system shows its bars again while the game is away.
void onResume() {
    SystemUi wishes = device().systemUi();
    wishes.immersiveSticky = true;
    device().setSystemUi(wishes);
}

}  // namespace

App::App(const ServiceSettings& service) : isSimulator(device().info().isSimulator), config(Config::load(service)) {
    device().key.listen(*this, swallowsKey);
    device().applicationEvent.listen(*this, [](ApplicationEvent event) {
        if (event == ApplicationEvent::Resume) onResume();
    });
}

void App::init() {
    Log().setDebugMode(isSimulator);
    Log().setShowPath(false);
    if (!isSimulator) config.testMode = false;
}

void App::onEverySceneCreate() {
    Log().debug("APP:on every scene create");
}

void App::onEverySceneDestroy() {
    Log().debug("APP:on every scene destroy");
}

}  // namespace tolvo
