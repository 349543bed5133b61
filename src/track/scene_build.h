#pragma once

#include "track/build/build_buttons.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::track {

/// The track screen. It plays `info.level` with the car of `info.dataPath`, and leads on through the level's popups.
/// A level that cannot be played is logged, and left for level select.
class SceneBuild : public ui::MyScene {
public:
    /// Another after every restart; null once the screen is being left.
    BuildManager* buildMgr() const { return buildMgr_.get(); }

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;

    void addButtons();
    /// An action of a button, which does nothing while a popup is up.
    Callback whilePlaying(Callback action);
    void loadLevel();
    void startLevel();
    /// Runs a step that a bad level file or script can spoil.
    void attempt(const Callback& step);

    void showPause();
    void showFail();
    void showFinish(int stars);

    void restart();
    void modify();
    void nextLevel();
    void home() const;
    void edit() const;

    Handle<BuildButtons> buttons_;
    Handle<BuildManager> buildMgr_;
};

}  // namespace tolvo::track
