/*
 * Binds the names of scenes to the classes that implement them, so that code can go to a scene by
 * name without including its class. Each call passes the class as a template argument and the name
 * as the key. Game calls this during start-up, ahead of its first gotoScene. Because the headers
 * of all these screens meet here, a new screen needs both its include and its line below.
 */
#include "app/screens.h"

#include "course_game/scene_game.h"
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
#include "devtools/selection/scene_select.h"
#include "devtools/selection/scene_select_new.h"
#include "devtools/test1/scene_test1.h"
#include "devtools/test2/scene_test2.h"
#include "devtools/test5/scene_test5.h"
#include "menus/gallery/scene_gallery.h"
#include "menus/home/scene_home.h"
#include "menus/select/scene_level_select.h"
#include "menus/select/scene_select.h"
#include "menus/sharing/scene_webview.h"
#include "track/scene_build.h"
#include "ui/screens/scene_helper.h"
#include "workshop/scene_draw.h"

namespace tolvo::app {

void registerScreens(ui::SceneRegistry& registry) {
    registry.add<menus::SceneHome>(ui::scene_info::kHome);
    registry.add<track::SceneBuild>(ui::scene_info::kBuild);
    registry.add<menus::SceneSelect>(ui::scene_info::kSelect);
    registry.add<menus::SceneLevelSelect>(ui::scene_info::kLevelSelect);
    registry.add<menus::SceneGallery>(ui::scene_info::kGallery);
    registry.add<course_game::SceneGame>(ui::scene_info::kGame);
    registry.add<workshop::SceneDraw>(ui::scene_info::kDraw);
    registry.add<menus::SceneWebview>(ui::scene_info::kWebview);
    // This name comes from the class itself and not from the table in scene_info, so it has to be
    // looked for there.
    registry.add<craft::SceneCut>(craft::SceneCut::kName);

    // The developers' screens are registered without any condition, in debug mode or out of it.
    registry.add<devtools::SceneTestHome>(devtools::test_scene_info::kHome);
    registry.add<devtools::RecordHome>(devtools::kRecordHome);
    // Although the class belongs to devtools, its name stands in the general scene table, so a
    // change to that table reaches it too.
    registry.add<devtools::SceneSelectNew>(ui::scene_info::kSelectNew);
    registry.add<devtools::SceneSelect>(devtools::test_scene_info::kSelect);
    registry.add<devtools::SceneDragableScrollView>(devtools::test_scene_info::kDragableScrollView);
    registry.add<devtools::SceneRemoveablePagerSlider>(devtools::test_scene_info::kRemoveablePagerSlider);
    registry.add<devtools::SceneSpine>(devtools::test_scene_info::kSpine);
    registry.add<devtools::SceneTest5>(devtools::test_scene_info::kTest5);
    registry.add<devtools::SceneTest1>(devtools::test_scene_info::kTest1);
    registry.add<devtools::SceneTest2>(devtools::test_scene_info::kTest2);
    registry.add<devtools::SceneTestCamera>(devtools::test_scene_info::kTestCamera);
    registry.add<devtools::SceneOutline>(devtools::test_scene_info::kOutline);
    // The experiments share one scene template. Each type argument makes a separate class, which
    // needs a name of its own.
    registry.add<devtools::SceneExperiment<devtools::SpinPaint>>(devtools::test_scene_info::kSpinPaint);
    registry.add<devtools::SceneExperiment<devtools::Water>>(devtools::test_scene_info::kWater);
}

}  // namespace tolvo::app
