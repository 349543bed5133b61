#pragma once

#include "devtools/menus/developer_scene.h"

// The two ways into the developer screens. No screen of the normal flow leads to either: the developer screens go
// back to the test menu, and `--screen` reaches both.
namespace tolvo::devtools {

/// The test menu: the demos, the developer course and member lists, the gallery and the home screen.
class SceneTestHome : public DeveloperMenu {
public:
    SceneTestHome();
};

/// The recorder menu: the list demos, the outline recorder and the cutting host by way of the member list.
class RecordHome : public DeveloperMenu {
public:
    RecordHome();
};

}  // namespace tolvo::devtools
