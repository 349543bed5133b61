#pragma once

#include <vector>

#include "craft/craft_host.h"
#include "craft/touch.h"
#include "ui/animation/counter.h"
#include "ui/sound/cut_sound_manager.h"
#include "ui/views/base_scene.h"

namespace tolvo::craft {
class CutImage;
class CutManager;
class FitTogether;
class PaintingStep;
}  // namespace tolvo::craft

namespace tolvo::devtools {

/// The cut-out craft from end to end on the penguin: the sheets are cut, the pieces scattered, fitted onto the
/// figure's outline and painted, and the painted figure is saved.
class SceneOutline : public ui::BaseScene {
public:
    /// The figure of the prototype, its course and its role.
    static constexpr std::string_view kRole = "penguins/course_penguin";
    static constexpr std::string_view kCourseType = "penguins";

    static constexpr double kSheetsInMs = 1500;
    static constexpr double kCornerMs = 300;
    static constexpr double kSlideMs = 500;
    static constexpr double kScatter = 300;
    static constexpr double kRevealMs = 300;
    static constexpr double kPaintInMs = 500;

    craft::CutManager* cutScene() const { return cutScene_.get(); }
    craft::FitTogether* fitScene() const { return fitScene_.get(); }
    craft::PaintingStep* painting() const { return paint_.get(); }
    const std::vector<Handle<DisplayObject>>& pieces() const { return pieces_; }

private:
    void onCreate() override;
    void onDestroy() override;

    /// The figure's group, out of the way at the top left while the sheets are cut.
    void toCorner();
    void sheetsIn();
    void onCutOff(craft::CutImage& piece);
    void onComplete();
    void startFitting();
    void onFitted(DisplayObject& piece);
    void onAllFitted();
    void onSaved(const std::string& path);
    void goBack();

    ui::CutSoundManager cues_;
    craft::CraftHost host_{timerMgr, transMgr, cues_};
    Owned<ui::TimerHelper> timerHelper_;
    Owned<craft::FitTouch> fitTouch_;
    Handle<Group> cutGroup_;
    Handle<Group> fitGroup_;
    Handle<craft::CutManager> cutScene_;
    Handle<craft::FitTogether> fitScene_;
    Handle<craft::PaintingStep> paint_;
    std::vector<Handle<DisplayObject>> pieces_;
};

}  // namespace tolvo::devtools
