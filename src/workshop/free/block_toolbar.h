#pragma once

#include "workshop/free/toolbar.h"
#include "workshop/palettes/color_panel.h"

namespace tolvo::workshop {

/// Bricks, wheels, lights and windows, with the colours of the first and the last.
class BlockToolbar : public Toolbar {
public:
    BlockToolbar(Workbench& bench, const PieceTouch& onTouch, ListMaker makeList = createScrollViewFromPSD);

    /// The hint is over, and the palette on its way in.
    Event<> opened;

    /// Puts the hint hand on top of `page`. The tray stays away until the hand is dismissed.
    void createHint(Group& page);
    /// What a touch on the hand does.
    void dismissHint();

    void setPanelsToTop(Group& page) override;
    void show(double delay = 0) override;
    void hidePanel() override;

protected:
    static constexpr int kBricksTab = 0;
    static constexpr int kWheelsTab = 1;
    static constexpr int kWindowsTab = 3;

    void onTabSelected() override;

private:
    bool tabHasColors() const;

    ColorPanel& colorPanel_;
    Drawer colorsDrawer_;
    Timer colorsDue_;
    Handle<DisplayObject> hint_;
    bool colorsFollowTabs_ = false;
};

}  // namespace tolvo::workshop
