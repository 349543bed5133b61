#include "app/screens.h"

#include "ui/screens/scene_helper.h"

namespace tolvo::app {

void registerScreens(ui::SceneRegistry& registry) {
    registry.add<ui::MyScene>(ui::scene_info::kHome);
}

}  // namespace tolvo::app
