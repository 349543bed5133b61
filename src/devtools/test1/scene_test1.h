#pragma once

#include "devtools/test1/spin1.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::devtools {

/// The spinning paint host: the plate alone. The plate is in the screen's view and its frame step in the screen's
/// timers, so that both end with the screen.
class SceneTest1 : public ui::MyScene {
public:
    Spin1& plate() const { return *plate_; }

private:
    void onCreate() override;

    Handle<Spin1> plate_;
};

}  // namespace tolvo::devtools
