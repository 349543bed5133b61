#pragma once

#include "engine/screens/scene_manager.h"
#include "ui/components/button_state.h"
#include "ui/components/tap_books.h"
#include "ui/layout/psd_loader.h"
#include "ui/screens/loading.h"
#include "ui/screens/scene_helper.h"
#include "ui/sound/sound_list.h"

namespace tolvo::ui {

/// Makes the shared services of the screens in the order below, after the Foundation, and ends them in the reverse.
class Toolkit {
public:
    /// The last screen is left while the services that it uses are still there.
    ~Toolkit() { scenes().clear(); }

private:
    SoundLoader soundLoader_;
    ButtonState buttonState_;
    TapBooks tapBooks_;
    LayoutCache layoutCache_;
    LoadingOverlay loading_;
    SceneRegistry sceneRegistry_;
};

}  // namespace tolvo::ui
