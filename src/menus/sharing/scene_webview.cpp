/*
 * Runs the sharing screen: a top bar with a back button and tabs, and the list of the selected
 * tab. onCreate makes the client, the list holder and the tabs before showTab, which uses all
 * three. Each change of tab first clears the old list and its requests; shared lists then arrive
 * by callback, while local ones are made at once.
 */
#include "menus/sharing/scene_webview.h"

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/touch/touch_manager.h"
#include "menus/sharing/local_cars.h"
#include "menus/sharing/shared_cars.h"

namespace tolvo::menus {
namespace {

/// Of the canvas's height.
constexpr double kBarShare = 0.101;
/// From the screen's edge to the back button's centre, in its own width.
constexpr double kBackInset = 0.3;

}  // namespace

void SceneWebview::onCreate() {
    ui::setGameBackScene(ui::WhichScene::Current);
    cues_.init();
    cues_.startCommonBg();
    networkMgr_ = makeOwned<sharing::NetworkManager>(*this, APP().config.network);
    sharing::NetworkManager::clearCache();

    const double barY = addBackground();
    // Made before the tabs, so that lists added to it later still lie beneath them.
    scrollViewParent_ = display::newGroup(view());
    tabs_ = view().add<SharingTabs>(barY);
    tabs_->onSelect.listen(*this, [this](SharingTab tab) { showTab(tab); });
    addHomeButton(barY);
    // The tabs mark Newest as selected without emitting onSelect, so the first list has to be
    // asked for here.
    showTab(SharingTab::Newest);
}

void SceneWebview::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    networkMgr_->removeSelf();
    cues_.destroy();
}

double SceneWebview::addBackground() {
    display::addFullScreenColorBackground(view(), hexColor("#cdeff8ff"));
    const double height = screen().H * kBarShare;
    // Half the height below the top edge makes the bar touch it: a canvas 1000 high gives a bar of
    // 101 centred 50.5 down.
    Rect& bar = display::newRect(view(), {screen().CX, screen().T + height / 2}, {screen().RW, height});
    bar.fillColor = hexColor("#afdfedff");
    return bar.y();
}

void SceneWebview::addHomeButton(double y) {
    const auto goHome = [this] {
        clearList();
        ui::gotoScene(ui::scene_info::home(), ui::transition::back());
    };
    ui::ButtonView& back = addCornerButton(TopCorner::Left, "/scene/webview/back.png", onTap(goHome));
    back.name = "back";
    // A button 100 wide has its centre 30 from the edge, so 20 of it lies off screen.
    back.setPosition({screen().L + kBackInset * back.width(), y});
}

void SceneWebview::showTab(SharingTab tab) {
    // Without this, a late reply for the tab before could add its list beside the new one.
    clearList();
    sharing::NetworkManager& client = *networkMgr_;
    client.setLoadingParams(view(), screen().center());
    // Outlives this call, so it captures no local object: `client` is a reference to the manager
    // itself. showLocal is used up before the return and may capture everything.
    const auto showShared = [this, &client](sharing::SharedCarList list) {
        scrollViewParent_->add<SharedCars>(*this, client, std::move(list), tabs_->placeOf(SharingTab::Downloaded));
    };
    const auto showLocal = [&](LocalCars::Kind kind) { scrollViewParent_->add<LocalCars>(*this, client, kind); };
    switch (tab) {
        case SharingTab::Newest: return client.requestNewest(showShared);
        case SharingTab::Best: return client.requestBest(showShared);
        case SharingTab::Downloaded: return showLocal(LocalCars::Kind::Downloaded);
        case SharingTab::Own: return showLocal(LocalCars::Kind::NotUploaded);
    }
}

void SceneWebview::clearList() {
    // A finger may still hold a card that the next line removes.
    TouchManager().clearAllFocus();
    clearChildren(*scrollViewParent_);
    networkMgr_->cancelAll();
}

}  // namespace tolvo::menus
