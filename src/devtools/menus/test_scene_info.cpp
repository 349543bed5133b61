/*
 * Builds the descriptors through which the developer menus name a screen and the params it is
 * entered with. A screen that needs nothing but the calling menu's page goes through one shared
 * helper, while the screens with more params fill in theirs by field name. Nothing is opened or
 * checked here, since each function just returns a value.
 */
#include "devtools/menus/test_scene_info.h"

#include <string>
#include <utility>

namespace tolvo::devtools::test_scene_info {
namespace {

// The string_view is copied into a string that the descriptor owns; params other than the page
// keep their defaults.
SceneDescriptor plain(std::string_view name, PageNo pageNo) {
    return {std::string(name), {.pageNo = pageNo}};
}

}  // namespace

SceneDescriptor home(PageNo pageNo) {
    return plain(kHome, pageNo);
}

SceneDescriptor removeablePagerSlider(PageNo pageNo) {
    return plain(kRemoveablePagerSlider, pageNo);
}

SceneDescriptor sceneDragableScrollView(PageNo pageNo) {
    return plain(kDragableScrollView, pageNo);
}

SceneDescriptor test1(PageNo pageNo) {
    return plain(kTest1, pageNo);
}

SceneDescriptor test2(PageNo pageNo) {
    return plain(kTest2, pageNo);
}

SceneDescriptor test3(PageNo pageNo) {
    return plain(kTest3, pageNo);
}

SceneDescriptor test4(PageNo pageNo) {
    return plain(kTest4, pageNo);
}

// The member comes before the level in the arguments but after it in the initializer, because
// designated initializers must follow the fields' declaration order.
SceneDescriptor test5(PageNo pageNo, Name courseName, Name roleName, std::optional<int> levelID) {
    return {
        std::string(kTest5),
        {.pageNo = pageNo, .courseName = std::move(courseName), .levelID = levelID, .roleName = std::move(roleName)}};
}

SceneDescriptor testCamera(PageNo pageNo) {
    return plain(kTestCamera, pageNo);
}

SceneDescriptor outline(PageNo pageNo) {
    return plain(kOutline, pageNo);
}

SceneDescriptor save(PageNo pageNo) {
    return plain(kSave, pageNo);
}

SceneDescriptor select(PageNo pageNo) {
    return plain(kSelect, pageNo);
}

SceneDescriptor test_spine(PageNo pageNo) {
    return plain(kSpine, pageNo);
}

// Qualified on purpose: a bare `home(pageNo)` would find this namespace's own and lead back to the
// test menu.
SceneDescriptor test_home(PageNo pageNo) {
    return ui::scene_info::home(pageNo);
}

SceneDescriptor car(PageNo pageNo, Name name, std::optional<int> materialId, std::optional<bool> isColorful) {
    return {std::string(kCar),
            {.pageNo = pageNo, .name = std::move(name), .materialId = materialId, .isColorful = isColorful}};
}

SceneDescriptor spinPaint(PageNo pageNo) {
    return plain(kSpinPaint, pageNo);
}

SceneDescriptor water(PageNo pageNo) {
    return plain(kWater, pageNo);
}

}  // namespace tolvo::devtools::test_scene_info

namespace tolvo::devtools::record_scene_info {

// `kHome` here is this namespace's "app.ui.recorder.home", not `kRecordHome`.
ui::SceneDescriptor home() {
    return {std::string(kHome), {}};
}

}  // namespace tolvo::devtools::record_scene_info
