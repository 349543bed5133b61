#pragma once

#include "craft/craft_host.h"
#include "devtools/test5/recording.h"
#include "engine/display/text.h"
#include "ui/screens/scene_helper.h"
#include "ui/sound/cut_sound_manager.h"

namespace tolvo::craft {
class CutManager;
}

namespace tolvo::devtools {

class MyCutObject;

/// The outline recorder: the sheets of one course member, whose pieces show every vertex of their traced outline
/// as a numbered dot. The developer picks the dots the cutting path should follow, by tapping them or by dragging
/// the drag dot along, saves them as the piece's outline file and goes on to the next piece.
class SceneTest5 : public ui::MyScene {
public:
    /// The file that a save of the piece writes, in the documents.
    static FilePath outlineFileOf(const MyCutObject& piece);

    craft::CutManager* cutScene() const { return cutScene_.get(); }
    const Recording& recording() const { return recording_; }

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;

    void addBackground();
    void addBackButton();
    void addCutManager();
    void addButtons();

    void next();
    void save();
    void reset();
    void reserve();
    void setStatus(const std::string& text);

    ui::CutSoundManager cues_;
    craft::CraftHost host_{timerMgr, transMgr, cues_};
    Recording recording_;
    Handle<Group> background_;
    Handle<Text> status_;
    Handle<craft::CutManager> cutScene_;
};

}  // namespace tolvo::devtools
