#pragma once

#include "devtools/menus/developer_scene.h"

namespace tolvo::devtools {

/// A screen that shows one experiment over all of itself, and a back button to the test menu above it. The
/// experiment is in the screen's view, so that all it has ends with the screen.
template <typename Experiment>
class SceneExperiment : public DeveloperScene {
public:
    Experiment& experiment() const { return *experiment_; }

private:
    void onCreate() override {
        experiment_ = view().template add<Experiment>();
        addBackToMenu(view(), info.pageNo);
    }

    Handle<Experiment> experiment_;
};

}  // namespace tolvo::devtools
