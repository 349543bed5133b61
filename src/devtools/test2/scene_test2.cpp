/*
 * Puts the steering demo in the screen's view and a button over it that leads back to the test
 * menu.
 */
#include "devtools/test2/scene_test2.h"

#include "devtools/menus/test_scene_info.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "ui/buttons/widget.h"

namespace tolvo::devtools {
namespace {

constexpr double kCornerMargin = 20;

}  // namespace

void SceneTest2::onCreate() {
    // The demo covers the screen, so the button comes after it.
    demo_ = view().add<SteeringDemo>();
    ui::ButtonView& back =
        ui::newNormalButton(view(), image("/scene/draw/back.png"), {}, ui::playTap,
                            ui::whenReleased([] { ui::gotoScene(test_scene_info::home(), ui::transition::back()); }));
    back.name = "back";
    // Half the button's size is added so that its edges, not its centre, keep the margin: a width
    // of 100 puts x at L + 70.
    back.setPosition({screen().L + back.width() / 2 + kCornerMargin, screen().T + back.height() / 2 + kCornerMargin});
}

}  // namespace tolvo::devtools
