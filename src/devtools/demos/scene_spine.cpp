/*
 * Loops "idle" on track 0 of a sample skeleton and turns one of its bones by hand while a touch
 * lasts. The touch's end plays "shoot" on track 1 beside it, and the end of that animation starts
 * a tween of the bone back to its setup rotation.
 */
#include "devtools/demos/scene_spine.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/points.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kBackground = "#f6bb1aff";
constexpr const char* kFigure = "bubble_frog";
constexpr double kMixSeconds = 0.2;

std::string sampleFolder() {
    return figures::shapeFolder() + "test_spine/";
}

}  // namespace

void SceneSpine::onCreate() {
    Rect& background = display::addFullScreenColorBackground(view(), hexColor(kBackground));
    figure_ = figures::load_spine::createCustomSpine(view(), kFigure, sampleFolder());
    figure_.creator->start();
    figures::SkeletonFigure& role = figure();
    role.translate(Vec2{screen().CX, screen().CY} - role.contentBounds().center());

    Bone* arm = role.findBone(kArm);
    require(arm != nullptr, "the sample figure has no bone \"{}\"", kArm);
    // Both aiming and the way back are measured from this angle.
    setupRotation_ = arm->data.setup.rotation;
    role.setAnimationMixed({"idle", "shoot"}, kMixSeconds);
    role.setAnimationByName(0, "idle", true);
    TouchRecordMgr().addFunctionListener(background, [this](const TouchEvent& event) { return onTouch(event); });
}

bool SceneSpine::onTouch(const TouchEvent& event) {
    Bone& arm = *figure().findBone(kArm);
    // A new touch takes the arm from its way back.
    armReturn_.cancel();
    if (!event.isOver()) {
        // The finger's angle about the screen's centre is taken off the setup angle: 30 with a
        // finger at 45 gives -15.
        arm.pose.rotation = setupRotation_ - angleOf({screen().CX, screen().CY}, event.position);
        return true;
    }
    if (event.phase == TouchPhase::Ended) {
        // The arm keeps its aim during the shot, since the way back starts only in this callback.
        figure().setAnimationByName(1, "shoot", false, [this] {
            Bone& arm = *figure().findBone(kArm);
            armReturn_ =
                transMgr.add(figure(), {.time = kReturnMs, .values = {tweened(arm.pose.rotation, setupRotation_)}});
        });
    }
    return true;
}

}  // namespace tolvo::devtools
