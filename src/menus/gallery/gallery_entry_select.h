#pragma once

#include "ui/screens/popup.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::menus {

/// What each choice of the popup does. The popup is gone by then; `onClose` may be empty.
struct EntryChoices {
    Callback onClose;
    Callback onEdit;
    Callback onPlay;
};

/// Asks whether to change a car in the workshop or to drive it. Add it to the screen's view and call `popup`.
class GalleryEntrySelect : public ui::Popup {
public:
    GalleryEntrySelect(ui::MyScene& scene, EntryChoices choices);

    /// Grows one out of a saved car's card. Its choices lead to the workshop and to level select, which come back
    /// to `pageNo`.
    static void openForCar(ui::MyScene& scene, const DisplayObject& card, const std::string& carName, int pageNo);

private:
    void addChoice(Group& panel, const std::string& picture, double side, Callback action);
    Callback removingFirst(Callback action);
};

}  // namespace tolvo::menus
