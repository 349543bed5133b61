/*
 * Shows a panel with two choices and a close button over a dimmed screen. The callbacks of all
 * three are wrapped by removingFirst, so that the popup leaves the display before the action runs,
 * and the close button goes through the popup's onClose on the way. For a saved car, openForCar
 * supplies actions that change the scene behind the loading overlay.
 */
#include "menus/gallery/gallery_entry_select.h"

#include "car/document/car_folder.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "menus/common/menu_scene.h"
#include "ui/buttons/widget.h"
#include "ui/screens/course.h"

namespace tolvo::menus {
namespace {

constexpr double kStartScale = 0.01;
/// A choice's centre from the panel's, and the close button's inside the frame's corner, in their own sizes.
constexpr double kChoiceOffset = 0.75;
constexpr double kCloseInset = 0.05;
constexpr int kWorkshopLevel = 1;

}  // namespace

GalleryEntrySelect::GalleryEntrySelect(ui::MyScene& scene, EntryChoices choices) : Popup(scene.transMgr) {
    name = "editOrPlay";
    ui::addDimLayer(*this);
    Group& panel = display::newGroup(*this);
    const Picture& frame = Image().newImageRect(panel, image("/scene/common/ui2-kuang2.png"));
    addChoice(panel, "ui2-editor.png", -1, std::move(choices.onEdit));
    addChoice(panel, "ui2-star.png", 1, std::move(choices.onPlay));
    ui::addCloseButton(panel, frame.localBounds(), image("/scene/common/ui7-icon-x.png"), kCloseInset,
                       onTap([this, done = removingFirst(std::move(choices.onClose))] { onClose(done); }));
    display::centerOnSceen(panel);
    extend(panel);
}

void GalleryEntrySelect::openForCar(ui::MyScene& scene, const DisplayObject& card, const std::string& carName,
                                    int pageNo) {
    // Both destinations are worked out now and captured by value, so the choices no longer depend
    // on the folder, the card or the name when they are tapped.
    const car::CarFolder folder = car::CarFolder::saved(carName);
    const auto edit =
        ui::scene_info::draw(pageNo, std::string(ui::course::FREE), folder.document().name, kWorkshopLevel);
    const auto play = ui::scene_info::level_select(pageNo, folder.path.name);
    const EntryChoices choices{.onEdit = [edit] { ui::gotoSceneBehindOverlay(edit); },
                               .onPlay = [play] { ui::gotoSceneBehindOverlay(play); }};
    scene.view().add<GalleryEntrySelect>(scene, choices).popup({.from = card.localToContent(), .scale = kStartScale});
}

void GalleryEntrySelect::addChoice(Group& panel, const std::string& picture, double side, Callback action) {
    ui::ButtonView& button =
        ui::newButton(panel, {.defaultImage = image("/scene/common/" + APP().config.desktopPrefix + picture),
                              .overScale = MenuScene::kBarelyPressedScale,
                              .onEvent = onTap(removingFirst(std::move(action)))});
    // With a side of -1 or 1 the centres lie three quarters of a width from the panel's: two
    // buttons 100 wide stand at -75 and 75, with a gap of 50 between them.
    button.setX(side * kChoiceOffset * button.width());
}

// An empty action is allowed and just removes the popup, which is what lets openForCar leave
// onClose unset.
Callback GalleryEntrySelect::removingFirst(Callback action) {
    return [this, action = std::move(action)] {
        removeSelf();
        if (action) action();
    };
}

}  // namespace tolvo::menus
