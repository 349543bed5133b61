#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/display/group.h"

namespace tolvo::ui {

class BarButton;

/// A further pair of pictures laid over an entry's own two. Either may be empty.
struct BarMember {
    std::string defaultImage;
    std::string over;
    Color color = kWhite;
};

struct ButtonBarEntry {
    double x = 0;
    double y = 0;
    /// Shown unselected and selected.
    std::string defaultImage;
    std::string overImage;
    /// The tint of those two.
    Color color = kWhite;
    std::vector<BarMember> memberInGroup;
    /// Where the selected picture stands, from the unselected one.
    double offsetX = 0;
    double offsetY = 0;
    bool selected = false;
    /// Leaves out the square about the entry that takes touches.
    bool normalTouchBounds = false;
    std::string tiedAudioId;
    /// A finger went down on the entry, or the bar selected it by itself.
    std::function<void(BarButton&)> onPress;
};

enum class BarMode {
    Default,
    /// The entries take no finger's focus, so that a list around the bar can take over a drag.
    TableView,
};

/// One entry of a ButtonBar.
class BarButton : public Group {
public:
    BarButton(int id, ButtonBarEntry entry);

    /// Its place in the bar, from 0.
    const int id;
    bool canTouch = true;

    bool selected() const { return entry_.selected; }
    DisplayObject& defImage() const { return *defImage_; }
    DisplayObject& overImage() const { return *overImage_; }

private:
    friend class ButtonBar;

    DisplayObject& addFace(const std::string& base, std::string BarMember::*memberImage);
    void setSelected(bool isSelected);
    void press() { entry_.onPress(*this); }

    ButtonBarEntry entry_;
    Handle<DisplayObject> defImage_;
    Handle<DisplayObject> overImage_;
};

/// A row of pictures of which one is selected, as a finger goes down. It keeps no touch from what lies beneath.
class ButtonBar : public Group {
public:
    /// An entry that starts selected has its `onPress` called here.
    ButtonBar(std::vector<ButtonBarEntry> entries, BarMode mode);

    std::optional<int> currentSelectedId() const { return currentSelectedId_; }
    std::optional<int> defaultSelectedId() const { return defaultSelectedId_; }
    /// Throws for an id that the bar lacks.
    BarButton& entry(int id) const;

    /// Selects and presses the entry that started selected.
    void resetTableView();
    /// Makes the entry current and presses it. The pictures do not change.
    void selectById(int id);
    /// These two throw when no entry is current.
    void selectAgain() const { current().press(); }
    void clearCurrent() const { current().setSelected(false); }
    /// Shows the current entry selected again, after `clearCurrent`. Nothing is pressed.
    void showCurrent() { showSelected(currentSelectedId_); }
    /// Scales each entry's pictures so that its unselected one has this scale.
    void scaleChildren(double scale) const;

private:
    void onTouchDown(BarButton& button, TouchId finger);
    /// Whether no other entry under the finger is nearer to it. The squares that take touches are a share of the
    /// safe area's width, so on a wide screen they reach over the neighbours of entries that stand close together.
    bool isNearestUnder(const BarButton& button, Vec2 point) const;
    void showSelected(std::optional<int> id);
    BarButton& current() const;

    BarMode mode_;
    std::vector<Handle<BarButton>> entries_;
    std::optional<int> currentSelectedId_;
    std::optional<int> defaultSelectedId_;
};

}  // namespace tolvo::ui
