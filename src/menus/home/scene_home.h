#pragma once

#include "menus/common/menu_scene.h"
#include "menus/home/home_scene.h"
#include "ui/buttons/widget_helper.h"

namespace tolvo::menus {

/// The first screen: start, the gallery, sharing and the music switch, over a road with cars on it.
class SceneHome : public MenuScene {
private:
    void onCreate() override;
    void onDestroy() override;

    DisplayObject& wireStartButton(const ui::PsdUiManager& layout);
    void addBackground(const ui::PsdUiManager& layout);
    /// The panel slides away at a touch anywhere but on itself and on these.
    ui::HiddenTrigger makePanelHide(Group& panel, std::vector<Handle<DisplayObject>> exceptions);
    ui::ButtonView& addTopButton(const char* picture, double y, double widthsFromRight, ui::ButtonHandler onEvent);
    void addDeveloperCorner();
    void reveal(DisplayObject& startButton);

    Owned<HomeScene> levelScene_;
    int cornerReleases_ = 0;
};

}  // namespace tolvo::menus
