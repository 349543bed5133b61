#pragma once

#include <optional>
#include <string_view>

#include "engine/display/display_object.h"

namespace tolvo::devtools {

/// Whether placements of the object are made in its parent's space rather than against the screen: it has a
/// parent that is neither the stage nor the current screen's view.
bool isRelativeToParent(const DisplayObject& object);

/// Puts objects against an edge, a corner or the centre of the visible screen, or of their parent. A parent
/// rectangle, where one is given, is centred on the origin of the object's parent. Offsets go inwards. The screen is
/// measured when the aligner is made and by `updateCurrentOrientation`, not at each placement.
class Aligner {
public:
    using ParentRect = std::optional<Size>;

    Aligner() { updateCurrentOrientation(); }

    void top(DisplayObject& object, double offset = 0, ParentRect parent = {}) const;
    void bottom(DisplayObject& object, double offset = 0, ParentRect parent = {}) const;
    void left(DisplayObject& object, double offset = 0, ParentRect parent = {}) const;
    void right(DisplayObject& object, double offset = 0, ParentRect parent = {}) const;
    void center(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void topLeft(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void topRight(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void bottomLeft(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void bottomRight(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void topCenter(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void bottomCenter(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void centerLeft(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    void centerRight(DisplayObject& object, double xOffset = 0, double yOffset = 0, ParentRect parent = {}) const;
    /// Sizes the object to fill its parent, or the screen, less the margins, and puts it at their top left.
    void snapToParent(DisplayObject& object, double top = 0, double right = 0, double bottom = 0, double left = 0,
                      ParentRect parent = {}) const;

    double getPercentX(double percent) const { return width_ * percent / 100; }
    double getPercentY(double percent) const { return height_ * percent / 100; }
    /// Measures the visible screen again, after a turn of the device.
    void updateCurrentOrientation();

    /// Calls the placement of that name with the three numbers; an unknown name does nothing.
    void alignTo(std::string_view name, DisplayObject& object, double a = 0, double b = 0, double c = 0) const;
    void operator()(std::string_view name, DisplayObject& object, double a = 0, double b = 0, double c = 0) const {
        alignTo(name, object, a, b, c);
    }

private:
    struct Space {
        bool isRelative;
        double width;
        double height;
    };
    Space spaceOf(const DisplayObject& object, const ParentRect& parent) const;

    double width_ = 0;
    double height_ = 0;
    double originX_ = 0;
    double originY_ = 0;
};

}  // namespace tolvo::devtools
