#pragma once

#include "figures/game/base_game.h"
#include "ui/layout/psd_ui_manager.h"

namespace tolvo::menus {

/// The moving picture behind the home screen: a little world in which cars drive along the layout's road, under
/// bobbing clouds.
class HomeScene : public figures::BaseGame {
public:
    /// It fills `view`, and finds the road and the clouds in `layout`.
    HomeScene(ui::MyScene& scene, Group& view, ui::PsdUiManager layout);

private:
    void onCreate() override;
    void onStart() override;
    void onPause() override;
    void onResume() override;
    void onExit() override;

    void addRoad(DisplayObject& layer);
    void addFloor(const DisplayObject& road);

    ui::PsdUiManager layout_;
    /// Holds everything that has a body.
    Handle<Group> physicsGroup_;
};

}  // namespace tolvo::menus
