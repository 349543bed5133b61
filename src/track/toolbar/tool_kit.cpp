/*
 * Shows the flip and delete buttons above one selected piece. Flips go straight to the target,
 * while deletion is handed to the callback from the constructor. The target is held by a handle
 * that is checked before use.
 */
#include "track/toolbar/tool_kit.h"

#include "foundation/graphics/image.h"
#include "track/build/track_button.h"
#include "ui/buttons/ui.h"

namespace tolvo::track {
namespace {

constexpr double kButtonY = -28;
constexpr double kSelectedAlpha = 0.5;
constexpr double kFadeMs = 300;

}  // namespace

ToolKit::ToolKit(Callback onDelete) {
    // The frame's width is split into three equal cells, with the buttons at -step, 0 and step.
    const double step = Image().newImageRect(*this, image("/scene/build/ui-kuang3.png")).width() / 3;
    const auto addButton = [this](const char* buttonName, std::string_view picture, double x, Callback action) {
        ui::ButtonView& button = ui::newButton(*this, trackButton(picture, std::move(action)));
        button.name = buttonName;
        button.setPosition({x, kButtonY});
    };
    addButton("flipVertically", "/scene/build/ui-icon-15.png", -step, [this] { flipTarget(Flip::Vertical); });
    addButton("flipHorizontally", "/scene/build/ui-icon-13.png", 0, [this] { flipTarget(Flip::Horizontal); });
    addButton("delete", "/scene/build/ui-icon-14.png", step, std::move(onDelete));
    tap.listen(*this, [](const TapEvent&) { return true; });
    isVisible = false;
}

void ToolKit::setTarget(BarPiece* piece) {
    // The old target becomes opaque again before the handle moves on.
    if (tiedObj_) tiedObj_->setAlpha(1);
    tiedObj_ = piece;
    fade_.cancel();
    // With a null piece this hides the kit, since setVisibility also asks for a target.
    setVisibility(true);
    if (!piece) return;
    piece->setAlpha(kSelectedAlpha);
    setAlpha(0);
    fade_ = tweens().to(*this, {.time = kFadeMs, .alpha = 1});
    follow();
}

void ToolKit::follow() {
    if (!tiedObj_) return;
    const Vec2 top = tiedObj_->tiedBlock().contentBounds().at(Vec2{0.5, 0});
    // Half the kit's height is taken off so that it sits on the block: for a top at 300 and a
    // height of 100, its middle is at 250.
    setPosition(parent()->contentToLocal(top) - Vec2{0, height() / 2});
}

void ToolKit::flipTarget(Flip direction) const {
    if (tiedObj_) tiedObj_->flip(direction);
}

}  // namespace tolvo::track
