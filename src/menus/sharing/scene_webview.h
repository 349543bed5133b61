#pragma once

#include "menus/common/menu_scene.h"
#include "menus/sharing/sharing_tabs.h"
#include "sharing/network_manager.h"
#include "ui/sound/gallery_sound_manager.h"

namespace tolvo::menus {

/// The sharing screen: other children's cars to watch and download, and the child's own to upload.
class SceneWebview : public MenuScene {
private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;

    /// Gives the height of the top bar's centre.
    double addBackground();
    void addHomeButton(double y);
    void showTab(SharingTab tab);
    void clearList();

    ui::GallerySoundManager cues_;
    Owned<sharing::NetworkManager> networkMgr_;
    /// Holds the selected tab's list.
    Handle<Group> scrollViewParent_;
    Handle<SharingTabs> tabs_;
};

}  // namespace tolvo::menus
