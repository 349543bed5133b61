/*
 * Gives the developer screen tests their common ground. The constructor registers a scene class
 * under each name before a test runs, so that open can go to a screen and wait for it by the same
 * descriptor. Counts of what the engine holds and the captured console text let a test compare the
 * game before and after a screen.
 */
#include "tests/devtools/support/devtools_test.h"

#include <gtest/gtest.h>

#include "craft/cut/scene_cut.h"
#include "devtools/demos/scene_dragable_scroll_view.h"
#include "devtools/demos/scene_outline.h"
#include "devtools/demos/scene_removeable_pager_slider.h"
#include "devtools/demos/scene_spine.h"
#include "devtools/demos/scene_test_camera.h"
#include "devtools/experiments/scene_experiment.h"
#include "devtools/experiments/spin_paint.h"
#include "devtools/experiments/water.h"
#include "devtools/menus/developer_menus.h"
#include "devtools/menus/test_scene_info.h"
#include "devtools/selection/developer_courses.h"
#include "devtools/selection/scene_select.h"
#include "devtools/selection/scene_select_new.h"
#include "devtools/test1/scene_test1.h"
#include "devtools/test2/scene_test2.h"
#include "engine/engine.h"

namespace tolvo::devtools {
namespace {

// Stands in for a scene whose own work would get in the way. It removes the loading screen itself,
// since it has no other content that would do so.
class KeepsItsInfo : public ui::MyScene {
    void onCreate() override { ui::loading().destroy(); }
};

}  // namespace

DevtoolsTest::DevtoolsTest() {
    ui::SceneRegistry& registry = ui::sceneRegistry();
    registry.add<SceneTestHome>(test_scene_info::kHome);
    registry.add<RecordHome>(kRecordHome);
    registry.add<SceneSelectNew>(ui::scene_info::kSelectNew);
    registry.add<SceneSelect>(test_scene_info::kSelect);
    registry.add<SceneDragableScrollView>(test_scene_info::kDragableScrollView);
    registry.add<SceneRemoveablePagerSlider>(test_scene_info::kRemoveablePagerSlider);
    registry.add<SceneSpine>(test_scene_info::kSpine);
    registry.add<SceneTest1>(test_scene_info::kTest1);
    registry.add<SceneTest2>(test_scene_info::kTest2);
    registry.add<SceneTestCamera>(test_scene_info::kTestCamera);
    registry.add<SceneOutline>(test_scene_info::kOutline);
    registry.add<SceneExperiment<SpinPaint>>(test_scene_info::kSpinPaint);
    registry.add<SceneExperiment<Water>>(test_scene_info::kWater);
    registry.add<KeepsItsInfo>(test_scene_info::kTest5);
    registry.add<KeepsItsInfo>(craft::SceneCut::kName);
}

void DevtoolsTest::open(const ui::SceneDescriptor& descriptor) {
    ui::gotoScene(descriptor);
    arriveAt(descriptor.name);
}

// The order is objects, listeners, timers, transitions; two results compare equal only if all four
// counts agree.
std::array<int, 4> DevtoolsTest::holdings() {
    const EngineCounts counts = engine().counts();
    return {counts.objects, counts.listeners, counts.timers, counts.transitions};
}

ConsoleLines::ConsoleLines() {
    testing::internal::CaptureStderr();
}

ConsoleLines::~ConsoleLines() {
    // GoogleTest allows one capture of stderr at a time, so a capture that nobody read is ended
    // here; otherwise the next one would abort.
    if (isCapturing_) text();
}

std::string ConsoleLines::text() {
    // Cleared first, so that the destructor doesn't ask for a capture that has already ended. Call
    // this once per object.
    isCapturing_ = false;
    return testing::internal::GetCapturedStderr();
}

}  // namespace tolvo::devtools
