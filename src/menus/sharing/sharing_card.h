#pragma once

#include "engine/display/picture.h"
#include "ui/buttons/button_view.h"

namespace tolvo::menus {

/// One cell of the sharing screen's grid. It starts as an empty frame that takes no touches.
class SharingCard : public ui::ButtonView {
public:
    SharingCard();

    /// The room that the grid gives it.
    static Size cellSize();
    Size frameSize() const { return frameSize_; }

    /// A release sounds, and once the card has its picture calls `action` too.
    void onChosen(Callback action);
    void disable();

    /// Shrunk to fit. Null when the picture cannot be made.
    Picture* addPicture(const FilePath& file);
    const Picture& tiedThumb() const { return *tiedThumb_; }

    void addReplayButton(Callback action);
    void addBadge(int count);
    /// The dot that says the car is downloaded, or uploaded.
    void addMark();

private:
    Size frameSize_;
    Handle<Picture> tiedThumb_;
};

}  // namespace tolvo::menus
