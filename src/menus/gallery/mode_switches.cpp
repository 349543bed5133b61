/*
 * Keeps the two switches of the gallery in step with one mode. A tap works out the next mode, has
 * show rearrange both switches and only then emits changed, so listeners find the row already in
 * its new state.
 */
#include "menus/gallery/mode_switches.h"

#include "foundation/config/platform.h"
#include "foundation/config/screen_metrics.h"
#include "menus/common/menu_scene.h"

namespace tolvo::menus {
namespace {

/// From the screen's edges to a switch's centre, in its own size.
constexpr double kCornerPlace = 0.7;
constexpr double kInnerPlace = 2;

}  // namespace

std::string modePicture(GalleryMode mode, bool isOn) {
    return image(
        fmt::format("/scene/gallery/ui2-{}-{}.png", mode == GalleryMode::Delete ? "delete" : "camera", isOn ? 2 : 1));
}

ModeSwitches::ModeSwitches() {
    showCapture_ = addSwitch(GalleryMode::Capture);
    showCapture_->name = "capture switch";
    showDelete_ = addSwitch(GalleryMode::Delete);
    showDelete_->name = "delete switch";
    // Both switches are placed by this one size, so it must be set before the first call of show.
    switchSize_ = showCapture_->size();
    show(GalleryMode::Normal);
}

ui::SwitchButton& ModeSwitches::addSwitch(GalleryMode mode) {
    // The plain face leads to the switch's own mode and the lit face back to Normal, so the next
    // mode is fixed for each face when it is made.
    const auto face = [&](bool isOn) {
        const auto change = [this, next = isOn ? GalleryMode::Normal : mode] {
            show(next);
            changed.emit(next);
        };
        return ui::ButtonOptions{.defaultImage = modePicture(mode, isOn),
                                 .overScale = MenuScene::kPressedScale,
                                 .normalTouchBounds = true,
                                 .onEvent = onTap(change)};
    };
    return ui::ui_new::newSwitchButton(*this, {.members = {face(false), face(true)}, .swicthMode = true});
}

void ModeSwitches::show(GalleryMode mode) const {
    const auto place = [this](double fromRight) {
        return Vec2{screen().R - fromRight * switchSize_.width, screen().T + kCornerPlace * switchSize_.height};
    };
    if (mode != GalleryMode::Delete) showDelete_->switchBack();
    showDelete_->isVisible = mode != GalleryMode::Capture;
    showDelete_->setPosition(place(kCornerPlace));

    if (mode != GalleryMode::Capture) showCapture_->switchBack();
    // Away from mobile platforms the switch is hidden rather than left out, because its size still
    // serves to place the delete switch.
    showCapture_->isVisible = platform::isMobile() && mode != GalleryMode::Delete;
    // With switches 100 wide, capture stands 200 from the right edge beside delete at 70, and
    // moves to 70 itself when its mode hides delete.
    showCapture_->setPosition(place(mode == GalleryMode::Capture ? kCornerPlace : kInnerPlace));
}

}  // namespace tolvo::menus
