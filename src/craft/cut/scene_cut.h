#pragma once

#include <optional>
#include <vector>

#include "craft/craft_host.h"
#include "craft/cut/cut_material_with_outline.h"
#include "craft/cut_layout.h"
#include "figures/figure_paths.h"
#include "menus/common/menu_scene.h"
#include "ui/sound/cut_sound_manager.h"

namespace tolvo::craft {

class CutObjectSpecial;
class FitLetter;
class MyCut;

/// The outline-guided craft of one course's figure ("app.ui.cut.scene_cut"): the child cuts the pieces where the
/// sheets lie, the pieces come together as the figure, and the letters of the course's name fall onto it to be
/// put in order. Takes `courseName` and `roleName`. No screen of the normal flow leads here.
class SceneCut : public menus::MenuScene {
public:
    static constexpr std::string_view kName = "app.ui.cut.scene_cut";

protected:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;

private:
    void startCutting();
    void fitBoard();
    void onPieceCut(CutObjectSpecial& piece, CutImage& image, CutOff off);
    void onCutDone();
    /// The figure of the cut parts, standing on the floor, and the cut pieces flying into their places on it.
    Group& putFigureTogether();
    void startLetters(Group& figure);
    /// Back to where the craft was opened from.
    void leave();

    std::string figureKey() const;

    /// The figure's folders and its layout, read once as the screen is made.
    std::optional<figures::FigurePaths> paths_;
    std::optional<CutLayout> layout_;
    ui::CutSoundManager cues_;
    CraftHost host_{timerMgr, transMgr, cues_};
    Handle<Group> board_;
    Handle<MyCut> cut_;
    Handle<Group> pieces_;
    Handle<FitLetter> letters_;
    double figureScale_ = kScaleRatio;
};

}  // namespace tolvo::craft
