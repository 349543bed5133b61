#pragma once

#include <vector>

#include "engine/display/shape.h"
#include "foundation/registries/transition_manager.h"
#include "ui/buttons/ui.h"

// Touch behaviours that screens put on their own objects.
namespace tolvo::ui {

/// The bounce of a released button: to `peakScale` and on to `endScale` in 350 ms, during which every touch is
/// swallowed, and then the callback. A bounce that is cancelled lets touches through again and calls nothing.
void releaseAnimate(TransitionManager& transMgr, DisplayObject& target, Callback callback = {}, double peakScale = 1.2,
                    double endScale = 1);

/// A panel of buttons that hides, and the handle at the top left that brings it back. The panel starts shown.
/// It is cheap to copy, and does nothing once the panel or the handle is gone.
struct HiddenTrigger {
    Handle<ButtonView> trigger;
    Handle<Group> panel;
    Handle<TransitionManager> transMgr;
    /// The panel's two positions.
    Vec2 shown;
    Vec2 hidden;
    /// The handle's: shown, and parked above the screen.
    double initY = 0;
    double hideY = 0;

    /// Slides the panel out and then the handle in.
    void hide() const;
    /// The reverse, which a press on the handle does.
    void show() const;
};

HiddenTrigger addLeftTopHiddenTrigger(TransitionManager& transMgr, Group& parent, Group& panel, Vec2 shown, Vec2 hidden,
                                      ButtonType type = ButtonType::Plain);

/// Lies unseen over the screen, watches the touches and lets each go on.
class HiddenDetector : public Rect {
public:
    HiddenDetector(std::vector<Handle<DisplayObject>> objects, Callback onOutside, Callback onEnded);

    /// True from the start of a touch that it saw to that touch's end.
    bool handTouch() const { return handTouch_; }
    /// Acts as the end of a touch. The detector never sees the end of a finger whose focus was taken.
    void release();

private:
    void onTouchDown(Vec2 point);

    std::vector<Handle<DisplayObject>> objects_;
    Callback onOutside_;
    Callback onEnded_;
    bool handTouch_ = false;
};

/// Puts a detector on top of the stage, until it is removed or `owner` is. `onOutside` hears each touch that
/// begins on none of the objects.
HiddenDetector& addScreenHiddenDetect(DisplayObject& owner, std::vector<Handle<DisplayObject>> objects,
                                      Callback onOutside = {}, Callback onEnded = {});

}  // namespace tolvo::ui
