/*
 * Runs the workshop screen from its entry to its exit: it picks the free or the course page, lends
 * that page the shared bench, and saves the build on the way out. The page gets `go` and `back` as
 * callbacks, and both leave through the loading overlay. `edited_` is set while the page is made
 * and read again by `save`, which is how a reopened car comes to be replaced.
 */
#include "workshop/scene_draw.h"

#include "car/document/save.h"
#include "foundation/graphics/display_ext.h"
#include "ui/screens/course.h"
#include "ui/screens/loading.h"
#include "workshop/course/course_build.h"
#include "workshop/free/free_build.h"

namespace tolvo::workshop {
namespace {

constexpr double kRevealMs = 50;

}  // namespace

void SceneDraw::onCreate() {
    ui::setGameBackScene(ui::WhichScene::Previous);
    bench_.sndMgr.init();
    bench_.sndMgr.fadeCommonBg();
    addPage();
    // Set after `addPage`, so the page exists before the overlay is taken away.
    timerMgr.setTimeout(kRevealMs, [] { ui::loading().destroy(); });
}

void SceneDraw::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    bench_.sndMgr.destroy();
    // Its timers and its listener for the empty workspace must not outlast the sounds.
    clearChildren(view());
}

void SceneDraw::addPage() {
    const Exits exits{.go = [this] { go(); }, .back = [this] { back(); }};
    // A scene opened without a course name is a free build.
    const std::string key = info.courseName.value_or(std::string(ui::course::FREE));
    if (key == ui::course::FREE) {
        // A course never sets this, so its save replaces nothing.
        edited_ = car::CarFolder::fromDataPath(info.dataPath.value_or(""));
        view().add<FreeBuild>(bench_, exits, edited_);
    } else {
        const ui::CourseEntry* course = ui::course::find(key);
        require(course != nullptr, "there is no course \"{}\"", key);
        view().add<CourseBuild>(bench_, exits, *course);
    }
}

void SceneDraw::go() {
    // A piece that another finger still holds is dropped first, so that only placed pieces are saved.
    display::cancelAllTouchEvent(view());
    // Checked after the touches are cancelled, since that drop may add the first piece or remove
    // the last. An empty build is not saved, and the child stays.
    if (bench_.buildGroup->numChildren() == 0) return;
    ui::loading().start(*this, [this] { save(); });
}

void SceneDraw::save() {
    const car::save::SaveRequest request{
        .timerMgr = timerMgr,
        .buildGroup = *bench_.buildGroup,
        .grids = bench_.grids,
        .operationRecorder = bench_.operationRecorder ? &*bench_.operationRecorder : nullptr,
        .replaces = edited_ ? std::optional(edited_->name()) : std::nullopt};
    car::save::saveToFile(request, [this](const std::optional<std::string>& name) {
        // No name means that the save failed: taking the overlay away uncovers the build as it
        // was.
        if (!name) return ui::loading().destroy();
        ui::gotoScene(ui::scene_info::level_select(info.pageNo, car::CarFolder::saved(*name).path.name));
    });
}

void SceneDraw::back() {
    ui::loading().start(*this, [this] {
        bench_.sndMgr.restoreCommonBg();
        ui::gotoScene(ui::gameBackSceneInfo(info.pageNo), ui::transition::back());
    });
}

}  // namespace tolvo::workshop
