#pragma once

#include <string>
#include <vector>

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

    /// The edit button has a picture of its own on some desktops.
    static std::string editImage(std::string_view folder = "/scene/common/", std::string_view file = "ui2-editor.png");

    /// Its contents lie around its origin.
    Group& selectGroup() const { return *selectGroup_; }
    /// A picture under the image folder, on the panel's origin.
    DisplayObject& addPicture(const std::string& path) const;
    ui::ButtonView& addButton(Choice choice);
    /// Each button is centred in an equal share of `width`. Gives the last.
    ui::ButtonView& addRow(std::vector<Choice> choices, double width, double y);
    /// The number of the level that is being played.
    void addTitle(double y) const;

private:
    void leave(DisplayObject& button, Exit exit, const Callback& onChosen);

    Handle<TransitionManager> animations_;
    Handle<Group> selectGroup_;
    bool isLeaving_ = false;
};

}  // namespace tolvo::track
