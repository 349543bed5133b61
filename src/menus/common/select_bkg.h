#pragma once

#include "ui/layout/psd_ui_manager.h"

namespace tolvo::menus {

/// The backdrop of course select and the gallery: drifting clouds over hills and a road. It goes with its parent.
class SelectBkg {
public:
    explicit SelectBkg(Group& parent);

    void setRoadLineVisible(bool isVisible) const { layer("line").isVisible = isVisible; }
    /// Where on the road the page dots stand, and the page number.
    Vec2 getRoadPosition() const { return onRoad("square1"); }
    Vec2 getNumberPagePosition() const { return onRoad("square1-2"); }
    void clearSelf() const { uiMgr_.getLayout().removeSelf(); }

private:
    DisplayObject& layer(std::string_view name) const { return uiMgr_.getChild({"select", name}); }
    Vec2 onRoad(std::string_view marker) const;

    ui::PsdUiManager uiMgr_;
};

}  // namespace tolvo::menus
