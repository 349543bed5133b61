/*
 * Stretches the backdrop's road across the safe area, sets its clouds drifting and reads places on
 * the road off marker layers.
 */
#include "menus/common/select_bkg.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "menus/common/clouds.h"

namespace tolvo::menus {

SelectBkg::SelectBkg(Group& parent) : uiMgr_(parent, "select") {
    display::spanSafeArea(layer("road"));
    Group& sky = uiMgr_.getGroup({"select", "cloud"});
    sky.attach<Clouds>(sky, CloudMotion{.bob = 15, .fastestRate = 4, .drift = 0.25});
}

// Takes just the height from the marker; the horizontal place is the screen's centre, wherever the
// layer itself stands.
Vec2 SelectBkg::onRoad(std::string_view marker) const {
    return {screen().CX, layer(marker).localToContent().y};
}

}  // namespace tolvo::menus
