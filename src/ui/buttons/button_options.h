#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/text.h"
#include "ui/buttons/button_event.h"
#include "ui/components/filter.h"

namespace tolvo::ui {

/// How a button takes its touches.
enum class ButtonType {
    /// By itself. It shows its over picture or shrinks its default one, plays its sound, and ignores its finger
    /// while a second rests on another button.
    Plain,
    /// Through the component of that name, which shrinks the whole button. It calls only `onEvent`, plays no
    /// sound and never shows its over picture.
    Button,
    QuorButton,
};

/// One picture of a group button.
struct ImageEntry {
    std::string name;
    double xScale = 1;
    /// Without one, `xScale`.
    std::optional<double> yScale;
    double offsetX = 0;
    double offsetY = 0;
};

struct ButtonOptions {
    ButtonType type = ButtonType::Plain;

    /// The pictures of an image button; `over` may be empty.
    std::string defaultImage;
    std::string over;
    /// Shows them at their files' own size, not through the image service.
    bool suffix = false;
    /// Those of a group button.
    std::vector<ImageEntry> defaultList;
    std::vector<ImageEntry> overList;

    double defaultScale = 1;
    /// The scale while pressed, and of the over picture.
    std::optional<double> overScale;
    Color defaultColor = kWhite;
    Color overColor = kWhite;

    std::string text;
    double size = 20;
    std::string font = kDefaultFont;
    Color textColor = kWhite;
    /// Moves the text down.
    double offset = 0;
    bool emboss = false;

    double x = 0;
    double y = 0;
    std::optional<int> id;

    /// The sound of a press, or with `afterMusic` of a release.
    std::string tiedAudioId;
    bool afterMusic = false;

    /// An image button answers within a square about its centre, however small its picture, unless this is set.
    bool normalTouchBounds = false;
    /// The side of that square, for a button on a component.
    std::optional<double> virtualTouchRange;

    /// Tap mode, for a button in something that scrolls: the finger can go on to that.
    bool canMoved = false;
    /// Whose focus child a plain button in tap mode becomes; without one, the stage's.
    Handle<DisplayObject> manager;
    /// False exempts a plain button from the rule of two fingers.
    bool mutualExclusive = true;
    /// For a button on a component.
    Filter filter;
    bool ensureReleased = false;

    ButtonHandler onEvent;
    /// For a plain button without `onEvent`.
    Responder<TouchEvent> onPress;
    Responder<TouchEvent> onRelease;
};

}  // namespace tolvo::ui
