/*
 * Tests the network with a client attached to a dim layer; success moves on to the sharing scene,
 * and failure removes the layer.
 */
#include "menus/sharing/open_sharing.h"

#include "foundation/config/app.h"
#include "sharing/network_manager.h"
#include "ui/screens/popup.h"

namespace tolvo::menus {

void openSharing(ui::MyScene& scene) {
    DisplayObject& dimmer = ui::addDimLayer(scene.view());
    auto& client = dimmer.attach<sharing::NetworkManager>(scene, APP().config.network);
    client.networkTest([](const HttpResponse&) { ui::gotoScene(ui::scene_info::webview(), ui::transition::forward()); },
                       [&dimmer] { dimmer.removeSelf(); });
}

}  // namespace tolvo::menus
