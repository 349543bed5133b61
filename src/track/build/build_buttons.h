#pragma once

#include "track/build/build_manager.h"
#include "ui/buttons/widget_helper.h"

namespace tolvo::track {

/// The buttons around the track screen: stop, which hides behind a hand, go or build, and zoom.
class BuildButtons : public Group {
public:
    struct Actions {
        Callback onStop;
        Callback onGo;
        Callback onBuild;
        Callback onZoom;
    };

    /// Only the stop button is shown at first.
    explicit BuildButtons(const Actions& actions);

    /// Lets the stop button slide away behind a hand, and back at a touch of that.
    void addHand(TransitionManager& transMgr);
    void hideStop() const { hand_.hide(); }
    /// Shows those that suit the level as it is now.
    void showFor(const BuildManager& level);

    Vec2 stopPosition() const { return stop_->localToContent(); }
    /// The free place beside the go button.
    Vec2 alarmPosition() const;

private:
    Handle<Group> stopPanel_;
    Handle<DisplayObject> stop_;
    Handle<DisplayObject> go_;
    Handle<DisplayObject> build_;
    Handle<DisplayObject> zoomOut_;
    Handle<DisplayObject> zoomIn_;
    ui::HiddenTrigger hand_;
    /// Of the go button, unpressed. The others on its side are placed by it.
    Size goSize_;
};

}  // namespace tolvo::track
