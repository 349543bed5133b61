#pragma once

#include <optional>

#include "car/document/car_folder.h"
#include "ui/screens/scene_helper.h"
#include "workshop/workbench.h"

namespace tolvo::workshop {

/// The workshop. `courseName` says whether the child builds freely or fills in a course; for free building,
/// `dataPath` names a saved car to go on with.
class SceneDraw : public ui::MyScene {
public:
    /// Saves the car and leads to level select. When it cannot be saved, the child stays here with the build.
    void go();
    /// Returns to the screen that the child came from.
    void back();

    const Workbench& bench() const { return bench_; }

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;

    void addPage();
    void save();

    Workbench bench_;
    /// The saved car that this build is to replace.
    std::optional<car::CarFolder> edited_;
};

}  // namespace tolvo::workshop
