#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/time/timers.h"
#include "workshop/controls/drawer.h"
#include "workshop/palettes/palette_list.h"
#include "workshop/palettes/tab_panel.h"
#include "workshop/palettes/tray.h"
#include "workshop/workbench.h"

namespace tolvo::workshop {

/// A palette of free building: four lists on a tray, and the tabs that choose among them. At first only its tabs
/// are in view.
class Toolbar : public Group {
public:
    /// The palette's box on screen, which no piece may be dropped on.
    Bounds getBounds() const { return tray_.getBounds(); }

    /// Rolls every list in from its end.
    void scroll() const;
    /// Moves the side panels into `page`, above all that it has so far.
    virtual void setPanelsToTop(Group& page) { page.insert(tabs_); }

    /// `delay` is for a panel that comes after the tray, in milliseconds.
    virtual void show(double delay = 0);
    void hide();
    /// Slides the side panels away, and leaves the tray.
    virtual void hidePanel() { tabsDrawer_.slideOut(); }

    /// Lets the slider size a wheel or sticker of a reopened car.
    void makeTargetScalable(car::Piece& piece) const;

protected:
    struct Contents {
        std::array<std::string_view, TabPanel::kTabs> keys;
        ListMaker makeList = createScrollViewFromPSD;
        TabPanel& (*makeTabs)(Group& parent) = nullptr;
        /// The factor on the catalogue's size of a wheel or sticker.
        double looseScale = 1;
    };

    Toolbar(Workbench& bench, const PieceTouch& onTouch, const Contents& contents);

    virtual void onTabSelected() {}

    int currentTab() const { return currentTab_; }
    PaletteList& list(int tab) const { return *lists_.at(tab); }
    TabPanel& tabs() const { return tabs_; }
    const Drawer& tabsDrawer() const { return tabsDrawer_; }
    bool isShown() const { return isShown_; }

private:
    car::Piece& newPiece(const std::string& pieceName) const;
    double referenceScale(const car::Piece& piece) const;
    void selectTab(int tab);
    void showCurrentList() const;

    Workbench& bench_;
    double looseScale_;
    Tray& tray_;
    TabPanel& tabs_;
    std::vector<Handle<PaletteList>> lists_;
    Drawer trayDrawer_;
    Drawer tabsDrawer_;
    Timer tabSwitch_;
    int currentTab_ = 0;
    bool isShown_ = false;
};

/// The stickers. It starts out of view altogether.
class PasterToolbar : public Toolbar {
public:
    PasterToolbar(Workbench& bench, const PieceTouch& onTouch);
};

}  // namespace tolvo::workshop
