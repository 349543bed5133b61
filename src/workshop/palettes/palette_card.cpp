/*
 * Draws a card by emptying it and building it again from its current name, when it is made,
 * recoloured or found to be locked. The lock is kept as a flag, apart from the picture, and so
 * survives each redraw.
 */
#include "workshop/palettes/palette_card.h"

#include <algorithm>

#include "car/catalogue/lock_table.h"
#include "car/catalogue/piece_name.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"

namespace tolvo::workshop {
namespace {

constexpr Color kLockedTint{0.2, 0.2, 0.2, 0.6};
constexpr double kPadlockScale = 0.25;

void darken(DisplayObject& object) {
    if (auto* shape = dynamic_cast<Shape*>(&object)) shape->fillColor = kLockedTint;
}

}  // namespace

PaletteCard::PaletteCard(std::string pieceName, FaceMaker makeFace, double leastSide)
    : makeFace_(std::move(makeFace)), leastSide_(leastSide) {
    name = std::move(pieceName);
    redraw();
}

void PaletteCard::markIfLocked(std::string_view lockName) {
    isLocked_ = car::lockData().isLocked(lockName);
    if (isLocked_) redraw();
}

void PaletteCard::setColor(std::string_view color) {
    name = car::config::withColor(name, color);
    redraw();
}

void PaletteCard::redraw() {
    clearChildren(*this);
    makeFace_(*this, name);
    // The face is measured once it is drawn. With a least side of 120, a face of 90 by 200 gets a
    // touch area of 120 by 200.
    if (const Size face = size(); face.width < leastSide_ || face.height < leastSide_) {
        display::newTouchArea(*this, {}, {std::max(face.width, leastSide_), std::max(face.height, leastSide_)});
    }
    if (!isLocked_) return;
    // The tint goes on before the padlock is added, which thus keeps its own colours.
    forEachInTree(*this, darken);
    Image().newImageRect(*this, image("/scene/select/ui6-suo.png")).setScale(kPadlockScale);
}

}  // namespace tolvo::workshop
