#pragma once

#include "menus/common/menu_scene.h"

namespace tolvo::menus {

/// Level select: where to drive the car of `info.dataPath`. Levels count from 1.
class SceneLevelSelect : public MenuScene {
private:
    void onCreate() override;

    void addLevelGrid();
    DisplayObject& newLevelCard(int level);
    /// Runs behind the overlay, which it lifts again for a car that cannot be driven.
    void openLevel(int level);
};

}  // namespace tolvo::menus
