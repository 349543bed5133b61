#pragma once

#include <initializer_list>
#include <string>

#include "ui/buttons/button_event.h"
#include "ui/layout/psd_loader.h"

namespace tolvo::ui {

/// A screen's hold on a layout that it shows: finds the layers and wires their buttons. The layout belongs to its
/// parent, and a callback ends with its button. Whatever is asked for and is not there throws.
class PsdUiManager {
public:
    /// The names of a layer's groups from the top down, and then its own.
    using Path = std::initializer_list<std::string_view>;

    /// With `withTapSound`, the top-level layers marked "button=1" sound as they are pressed.
    PsdUiManager(Group& parent, const std::string& layoutName, bool withTapSound = false);

    LayoutNode& getLayout() const { return *layout_; }
    std::string getImagePath() const { return loader_.imagePath(); }
    void addToParent(Group& parent) const { parent.insert(*layout_); }

    DisplayObject& getChild(Path path) const;
    LayoutNode& getGroup(Path path) const;
    /// A fresh object from that layer.
    DisplayObject& clone(Group& parent, Path path) const;
    void setTargetButtonVisible(std::string_view name, bool isVisible) const { getChild({name}).isVisible = isVisible; }

    /// For the press or the release of any object that has a Button component.
    static void addButtonEvent(const DisplayObject& object, ButtonPhase phase, Callback callback);
    void registerButtonAction(std::string_view name, Callback onRelease) const;
    DisplayObject& registerButton(Path path, Callback onPress, Callback onRelease) const;

private:
    PSDLoader loader_;
    Handle<LayoutNode> layout_;
};

}  // namespace tolvo::ui
