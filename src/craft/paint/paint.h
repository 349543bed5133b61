#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "craft/paint/canvas.h"
#include "engine/display/group.h"
#include "ui/animation/counter.h"
#include "ui/buttons/switch_button.h"

namespace tolvo::craft {

class BrushBar;
class FitSkeleton;

/// What the painting step needs of the screen that hosts it.
struct PaintHost {
    /// The screen's view: the step puts itself on top of it.
    Group& view;
    /// Owns the step's delays and the save's steps.
    ui::TimerHelper& timerHelper;
    /// The figure's course, in letters and digits, for the saved folder's name.
    std::string courseType;
    /// The stroke's sound.
    DrawCue drawCue;
    /// The screen's press sound.
    std::function<void()> tap;
    /// With the saved folder, "data/" and its name. The host decides where the child goes next.
    std::function<void(const std::string& path)> onSaved;
};

/// The last step of the craft: the figure's parts that are marked for drawing get paint layers, a bar of colours,
/// the eraser and a size slider rises from the bottom, an OK button drops in at the top right and the course tab
/// peeks in at the bottom left. OK twice saves the painted figure; once, and the button turns back after a while.
class PaintingStep : public Group {
public:
    static constexpr double kBarInMs = 500;
    static constexpr double kTabMs = 300;
    static constexpr double kTabStaysMs = 2500;
    static constexpr double kConfirmWaitMs = 4500;

    /// Makes the step on top of the host's view, with its bars off screen.
    static PaintingStep& create(PaintHost host);

    explicit PaintingStep(PaintHost host);

    /// Paints on `figure` from now on. A figure keeps its manager and its layers between calls.
    void setTarget(FitSkeleton& figure);
    /// Slides the bars in.
    void appear();
    /// Ends every delay and manager of the step and removes it.
    void clear();

    const std::vector<Owned<CanvasManager>>& canvasManagerList() const { return canvasManagers_; }
    CanvasManager* currentCanvasManager() const { return currentCanvasManager_.get(); }
    BrushBar& toolbarManager() const { return *toolbar_; }
    ui::SwitchButton& close() const { return *close_; }
    DisplayObject& courseTab() const { return *courseTab_; }
    /// Whether the course tab is in, or sliding in.
    bool isTabIn() const { return isTabIn_; }

private:
    void buildCloseButton();
    void slideTab(bool in);
    bool onTabTouch(const TouchEvent& event);
    void confirm();
    void layersFor(FitSkeleton& figure, CanvasManager& manager);

    PaintHost host_;
    /// The step's own delays.
    ui::TimerHelper timer_{*this};
    std::vector<Owned<CanvasManager>> canvasManagers_;
    Handle<CanvasManager> currentCanvasManager_;
    Handle<BrushBar> toolbar_;
    Handle<ui::SwitchButton> close_;
    Handle<DisplayObject> courseTab_;
    Handle<FitSkeleton> target_;
    Timer courseTimer_;
    Timer closeTimer_;
    bool isTabIn_ = false;
};

}  // namespace tolvo::craft
