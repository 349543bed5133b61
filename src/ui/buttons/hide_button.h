#pragma once

#include <optional>

#include "engine/display/display_object.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::ui {

struct HideOptions {
    /// Of each slide, in milliseconds.
    double time = 300;
    std::optional<double> xAppear;
    std::optional<double> yAppear;
    std::optional<double> xHide;
    std::optional<double> yHide;
    /// An auto-hide button hides when its count, which gains 20 each tick, passes this.
    int hideTime = 4500;
    /// A touch elsewhere hides an auto-hide button at once.
    bool touchHide = false;
    /// A slide starts, and ends.
    Callback onAppear;
    Callback onHide;
    Callback onAppearComplete;
    Callback onHideComplete;
};

/// Hides the object. From then on each touch on it slides it in or out, and goes on beneath.
void newHideButton(DisplayObject& object, HideOptions options);

/// Slides its object in at a touch, and out again after a while.
class AutoHideButton : public Owner {
public:
    AutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options);

    int timeOutCount = 0;

    /// What a touch on the object does.
    void appear();
    void pauseHide() const { countdown_.pause(); }
    void resumeHide() const { countdown_.resume(); }
    /// From now on a touch on the object restarts the count, and one elsewhere ends it.
    void setTouchHide();

private:
    void tick();
    void onEnd() override { removeObject(tiedTouchAgent_); }

    DisplayObject& object_;
    Handle<TimerManager> timerMgr_;
    HideOptions options_;
    Timer countdown_;
    Handle<DisplayObject> tiedTouchAgent_;
};

/// Hides the object, and attaches the behaviour to it.
AutoHideButton& newAutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options);

}  // namespace tolvo::ui
