/*
 * Pairs each screen's name with the params that the caller gives, and returns both as one value.
 * Nothing is checked or filled in: a page that is left out stays an empty optional for the screen
 * to deal with.
 */
#include "ui/screens/scene_info.h"

namespace tolvo::ui::scene_info {

SceneDescriptor home(PageNo pageNo) {
    return {std::string(kHome), {.pageNo = pageNo}};
}

SceneDescriptor select(PageNo pageNo) {
    return {std::string(kSelect), {.pageNo = pageNo}};
}

SceneDescriptor level_select(PageNo pageNo, Name dataPath) {
    return {std::string(kLevelSelect), {.pageNo = pageNo, .dataPath = std::move(dataPath)}};
}

SceneDescriptor draw(PageNo pageNo, Name courseName, Name dataPath, std::optional<int> levelID) {
    return {
        std::string(kDraw),
        {.pageNo = pageNo, .courseName = std::move(courseName), .dataPath = std::move(dataPath), .levelID = levelID}};
}

// `level` and `dataPath` have the same type, so swapping them still compiles. The initializers
// follow the order of SceneInfo's fields, as C++ requires, and not that of the parameters.
SceneDescriptor build(PageNo pageNo, Name level, Name dataPath) {
    return {std::string(kBuild), {.pageNo = pageNo, .dataPath = std::move(dataPath), .level = std::move(level)}};
}

SceneDescriptor gallery(PageNo pageNo) {
    return {std::string(kGallery), {.pageNo = pageNo}};
}

SceneDescriptor webview(PageNo pageNo) {
    return {std::string(kWebview), {.pageNo = pageNo}};
}

// Passes the whole struct on, with any other field that the caller has set.
SceneDescriptor game(SceneInfo params) {
    return {std::string(kGame), std::move(params)};
}

SceneDescriptor select_new(PageNo pageNo, std::function<SceneDescriptor(const SceneInfo&)> sceneFunc) {
    return {std::string(kSelectNew), {.pageNo = pageNo, .sceneFunc = std::move(sceneFunc)}};
}

}  // namespace tolvo::ui::scene_info
