#pragma once

#include <functional>
#include <string>

#include "foundation/registries/transition_manager.h"
#include "menus/sharing/sharing_card.h"

namespace tolvo::menus {

/// A card's car, grown to the middle of the screen, with one thing to do to it. It takes every touch until it is gone.
class CarPreview : public Group {
public:
    /// Starts the work, whose end must close the preview.
    using Action = std::function<void(CarPreview&)>;

    /// Opens at once. The card must have its picture.
    CarPreview(const SharingCard& card, const std::string& actionIcon, Action action);

    Group& panel() const { return *panel_; }

    /// Shrinks back into the card, or into another place on screen, and goes.
    void close() { closeInto(origin_, originScale_); }
    void closeInto(Vec2 place, double scale);
    /// Closes it, if it is still there.
    Callback closer();

private:
    ui::ButtonView& addButton(const std::string& picture, double pressedScale, Callback action);
    void open();
    void startAction(const Action& action);

    TransitionManager transMgr_{*this};
    Handle<DisplayObject> dimmer_;
    Handle<Group> panel_;
    Handle<Group> buttons_;
    /// Over the panel too, while the work is under way.
    Handle<DisplayObject> busyDimmer_;
    Vec2 origin_;
    double originScale_ = 1;
};

}  // namespace tolvo::menus
