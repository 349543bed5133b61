#pragma once

#include "ui/screens/scene_helper.h"

namespace tolvo::menus {

/// Dims the screen while the web service is tested. Then it enters the sharing screen, or shows the failure tip.
void openSharing(ui::MyScene& scene);

}  // namespace tolvo::menus
