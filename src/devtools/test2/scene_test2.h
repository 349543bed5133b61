#pragma once

#include "devtools/test2/steering.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::devtools {

/// The steering demo host: the demo in the screen's view, and above it a back button to the test menu.
class SceneTest2 : public ui::MyScene {
public:
    SteeringDemo& demo() const { return *demo_; }

private:
    void onCreate() override;

    Handle<SteeringDemo> demo_;
};

}  // namespace tolvo::devtools
