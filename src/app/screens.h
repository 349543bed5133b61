#pragma once

namespace tolvo::ui {
class SceneRegistry;
}

namespace tolvo::app {

/// Gives each name of the screen table its class. This is the one place that knows every screen.
void registerScreens(ui::SceneRegistry& registry);

}  // namespace tolvo::app
