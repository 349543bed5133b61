#pragma once

#include <string_view>

#include "ui/screens/scene_info.h"

/// The developer screens' tables of descriptors. No screen of the normal flow uses them; the developer screens go
/// back to the test menu through `test_scene_info::home`. Every constructor takes the calling menu's page first and
/// hands it on as `pageNo`.
namespace tolvo::devtools::test_scene_info {

inline constexpr std::string_view kHome = "app.ui.test.scene_home";
inline constexpr std::string_view kRemoveablePagerSlider = "app.ui.test.scene_removeable_pager_slider";
inline constexpr std::string_view kDragableScrollView = "app.ui.test.scene_dragable_scroll_view";
inline constexpr std::string_view kTest1 = "app.ui.test.scene_test1";
inline constexpr std::string_view kTest2 = "app.ui.test.scene_test2";
inline constexpr std::string_view kTest3 = "app.ui.test.scene_test3";
inline constexpr std::string_view kTest4 = "app.ui.test.scene_test4";
inline constexpr std::string_view kTest5 = "app.ui.test.scene_test5";
inline constexpr std::string_view kTestCamera = "app.ui.test.scene_test_camera";
inline constexpr std::string_view kOutline = "app.ui.test.scene_outline";
inline constexpr std::string_view kSave = "app.ui.test.scene_save_resume";
inline constexpr std::string_view kSelect = "app.ui.test.scene_select";
inline constexpr std::string_view kSpine = "app.ui.test.scene_spine";
inline constexpr std::string_view kCar = "app.ui.scene_car";
/// The two experiments that no menu lists, for `--screen`.
inline constexpr std::string_view kSpinPaint = "app.ui.test.scene_spin_paint";
inline constexpr std::string_view kWater = "app.ui.test.scene_water";

using ui::SceneDescriptor;
using PageNo = ui::scene_info::PageNo;
using Name = ui::scene_info::Name;

SceneDescriptor home(PageNo pageNo = {});
SceneDescriptor removeablePagerSlider(PageNo pageNo);
SceneDescriptor sceneDragableScrollView(PageNo pageNo);
SceneDescriptor test1(PageNo pageNo);
SceneDescriptor test2(PageNo pageNo);
SceneDescriptor test3(PageNo pageNo);
SceneDescriptor test4(PageNo pageNo);
/// The outline recorder of a course's member, such as ("penguins", "course_penguin").
SceneDescriptor test5(PageNo pageNo, Name courseName, Name roleName, std::optional<int> levelID = {});
SceneDescriptor testCamera(PageNo pageNo);
SceneDescriptor outline(PageNo pageNo);
SceneDescriptor save(PageNo pageNo);
SceneDescriptor select(PageNo pageNo);
SceneDescriptor test_spine(PageNo pageNo);
/// The production home screen.
SceneDescriptor test_home(PageNo pageNo);
SceneDescriptor car(PageNo pageNo, Name name, std::optional<int> materialId, std::optional<bool> isColorful);
SceneDescriptor spinPaint(PageNo pageNo);
SceneDescriptor water(PageNo pageNo);

}  // namespace tolvo::devtools::test_scene_info

namespace tolvo::devtools {

/// The recorder menu, which no descriptor names.
inline constexpr std::string_view kRecordHome = "app.ui.recorder.record_home";

}  // namespace tolvo::devtools

/// The recorder menu's table: one descriptor, for a screen that does not exist.
namespace tolvo::devtools::record_scene_info {

inline constexpr std::string_view kHome = "app.ui.recorder.home";

ui::SceneDescriptor home();

}  // namespace tolvo::devtools::record_scene_info
