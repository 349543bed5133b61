#include "devtools/menus/developer_menus.h"

#include "devtools/menus/test_scene_info.h"

namespace tolvo::devtools {
namespace {

using ui::SceneDescriptor;
using ui::SceneInfo;
using PageNo = ui::scene_info::PageNo;

/// An entry whose screen takes the page alone.
MenuEntry entry(std::string label, SceneDescriptor (*open)(PageNo)) {
    return {std::move(label), open};
}

/// The member list, whose pick opens the outline recorder for that member.
MenuEntry recordOutline() {
    return {"record_outline", [](PageNo pageNo) {
                return ui::scene_info::select_new(pageNo, [](const SceneInfo& pick) {
                    return test_scene_info::test5(pick.pageNo, pick.courseName, pick.roleName, pick.levelID);
                });
            }};
}

/// The member list with its own choice of screen: the cutting host for a member of a craft course.
MenuEntry cutDraw() {
    return {"cut_draw", [](PageNo pageNo) { return ui::scene_info::select_new(pageNo); }};
}

}  // namespace

SceneTestHome::SceneTestHome()
    : DeveloperMenu(
          {entry("状态机", test_scene_info::test1), entry("test2", test_scene_info::test2),
           entry("形状", test_scene_info::select), entry("spine", test_scene_info::test_spine),
           entry("画廊", ui::scene_info::gallery), recordOutline(), cutDraw(),
           entry("test_camera", test_scene_info::testCamera), entry("test_spine_home", test_scene_info::test_home)},
          false) {}

RecordHome::RecordHome()
    : DeveloperMenu(
          {entry("test1", test_scene_info::test1), entry("分页列表(删除功能)", test_scene_info::removeablePagerSlider),
           entry("可删除的分页列表", test_scene_info::sceneDragableScrollView), entry("形状", ui::scene_info::select),
           entry("test2", test_scene_info::test2), entry("test3", test_scene_info::test3),
           entry("test4", test_scene_info::test4), recordOutline(), cutDraw()},
          true) {}

}  // namespace tolvo::devtools
