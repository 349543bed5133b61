#pragma once

#include <string>

#include "ui/buttons/button_view.h"
#include "ui/screens/popup.h"

namespace tolvo::track {

/// What the popups of a level share: a dim layer that keeps every touch from what lies beneath, and a panel on
/// the screen's centre. Each is made by its `create`, in a parent at the screen's origin, and shown by `popup`.
///
/// A button removes the popup and then calls its callback, which may be empty.
class LevelPopup : public ui::Popup {
protected:
    /// How the popup goes when a button is released.
    enum class Exit { Bounce, Shrink };

    struct Choice {
        std::string name;
        /// Under the image folder.
        std::string image;
        Vec2 position;
        double overScale = 0.95;
        Exit exit = Exit::Bounce;
        Callback onChosen;
    };

    explicit LevelPopup(TransitionManager& transMgr);

    /// Its contents lie around its origin.
    Group& selectGroup() const { return *selectGroup_; }
    /// A picture under the image folder, on the panel's origin.
    DisplayObject& addPicture(const std::string& path) const;
    ui::ButtonView& addButton(Choice choice);
    /// The number of the level that is being played.
    void addTitle(double y) const;

private:
    void leave(DisplayObject& button, Exit exit, const Callback& onChosen);

    Handle<TransitionManager> animations_;
    Handle<Group> selectGroup_;
};

}  // namespace tolvo::track
