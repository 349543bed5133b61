#pragma once

#include "ui/buttons/switch_button.h"

namespace tolvo::menus {

/// What the gallery's cards offer.
enum class GalleryMode { Normal, Delete, Capture };

/// The picture of the act of a mode other than Normal, plain or switched on.
std::string modePicture(GalleryMode mode, bool isOn = false);

/// The delete switch in the top-right corner and, where there is a photo library, the camera switch beside it. While
/// one is on, it stands alone in the corner.
class ModeSwitches : public Group {
public:
    ModeSwitches();

    Event<GalleryMode> changed;

    /// The height on screen at which they stand.
    double rowY() const { return showDelete_->y(); }

private:
    ui::SwitchButton& addSwitch(GalleryMode mode);
    void show(GalleryMode mode) const;

    Handle<ui::SwitchButton> showCapture_;
    Handle<ui::SwitchButton> showDelete_;
    Size switchSize_;
};

}  // namespace tolvo::menus
