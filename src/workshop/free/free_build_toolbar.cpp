/*
 * Extends the block palette with a panel of wheel sizes that is visible just while the wheels tab
 * is chosen.
 */
#include "workshop/free/free_build_toolbar.h"

#include "foundation/config/screen_metrics.h"
#include "workshop/palettes/size_controls.h"

namespace tolvo::workshop {

FreeBuildToolbar::FreeBuildToolbar(Workbench& bench, const PieceTouch& onTouch)
    : BlockToolbar(bench, onTouch, createScrollView), wheelPanel_(createWheelPanel(*this)) {
    wheelPanel_.translate(Vec2{screen().R, getBounds().yMin} - wheelPanel_.contentBounds().at(Vec2{1, 1}));
    // The palette starts on the bricks tab, so the panel starts hidden.
    wheelPanel_.isVisible = false;
}

void FreeBuildToolbar::onTabSelected() {
    BlockToolbar::onTabSelected();
    wheelPanel_.isVisible = currentTab() == kWheelsTab;
}

}  // namespace tolvo::workshop
