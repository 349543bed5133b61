#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "ui/buttons/button_options.h"

namespace tolvo::ui {

/// A button of either kit: its pictures, its text and its callback. Its touches are the work of a component.
class ButtonView : public Group {
public:
    /// A group button when the options have a `defaultList`, else an image button.
    explicit ButtonView(ButtonOptions options);

    /// Read at each event, so they can be changed at any time.
    ButtonHandler onEvent;
    std::string tiedAudioId;
    std::optional<int> id;

    /// The default picture, or the group of them.
    DisplayObject& defaultImage() const { return *default_; }
    /// Null when there is none.
    DisplayObject* over() const { return over_.get(); }

    void setText(const std::string& text);
    /// Shows the over picture in place of the default one, or the reverse. Nothing without an over picture.
    void showOver(bool isShown);
    /// Calls `onEvent`, and gives its answer.
    bool fire(ButtonPhase phase);

private:
    void addPictures();
    void addHitSquare();
    void addTouchComponent();
    void addText(const std::string& text, Vec2 shift, Color color);

    ButtonOptions options_;
    Handle<DisplayObject> default_;
    Handle<DisplayObject> over_;
    std::vector<Handle<DisplayObject>> texts_;
};

}  // namespace tolvo::ui
