#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/group.h"

namespace tolvo::ui {

struct SceneDescriptor;

/// What a screen is told as it is entered. Each screen reads the few fields that concern it.
struct SceneInfo {
    /// The page to show, or to hand back on the way out. The first is 1.
    std::optional<int> pageNo;
    /// "free", or the key of a course.
    std::optional<std::string> courseName;
    /// The workshop: a car's document. Level select and a level: a car's folder, "data/" and its name.
    std::optional<std::string> dataPath;
    /// A track level's file name, such as "1.xml".
    std::optional<std::string> level;
    std::optional<int> levelID;
    std::optional<std::string> roleName;
    std::optional<std::string> rolePathName;
    std::optional<std::string> gameName;
    /// The developer screens' car: its name, material and whether it is in colour.
    std::optional<std::string> name;
    std::optional<int> materialId;
    std::optional<bool> isColorful;
    /// The course game's car, as a group of its pieces.
    Handle<Group> carGroup;
    /// Makes the descriptor of the screen that a list's entries open.
    std::function<SceneDescriptor(const SceneInfo&)> sceneFunc;
};

/// A screen to go to. Screens know each other by nothing else.
struct SceneDescriptor {
    std::string name;
    SceneInfo params;
};

/// The screen table.
namespace scene_info {

inline constexpr std::string_view kHome = "app.ui.scene_home";
inline constexpr std::string_view kSelect = "app.ui.scene_select";
inline constexpr std::string_view kLevelSelect = "app.ui.scene_level_select";
inline constexpr std::string_view kDraw = "app.ui.scene_draw";
inline constexpr std::string_view kBuild = "app.ui.scene_build";
inline constexpr std::string_view kGallery = "app.ui.scene_gallery";
inline constexpr std::string_view kWebview = "app.ui.scene_webview";
inline constexpr std::string_view kGame = "app.ui.scene_game";
inline constexpr std::string_view kSelectNew = "app.ui.recorder.scene_select_new";

using PageNo = std::optional<int>;
using Name = std::optional<std::string>;

SceneDescriptor home(PageNo pageNo = {});
SceneDescriptor select(PageNo pageNo = {});
SceneDescriptor level_select(PageNo pageNo, Name dataPath);
SceneDescriptor draw(PageNo pageNo, Name courseName, Name dataPath = {}, std::optional<int> levelID = {});
SceneDescriptor build(PageNo pageNo, Name level, Name dataPath);
SceneDescriptor gallery(PageNo pageNo = {});
SceneDescriptor webview(PageNo pageNo = {});
/// Takes `pageNo`, `courseName`, `roleName`, `carGroup`, `levelID`, `rolePathName` and `gameName`.
SceneDescriptor game(SceneInfo params);
SceneDescriptor select_new(PageNo pageNo, std::function<SceneDescriptor(const SceneInfo&)> sceneFunc = {});

}  // namespace scene_info
}  // namespace tolvo::ui
