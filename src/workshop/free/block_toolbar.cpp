/*
 * Adds a drawer of colours to the tabbed tray and filters the brick and window lists by the colour
 * chosen. Once dismissHint has brought the palette in, the colours come and go with the tabs.
 * show, hidePanel and onTabSelected all move the one drawer, and colorsDue_ holds the slide that
 * show has put off.
 */
#include "workshop/free/block_toolbar.h"

#include "foundation/config/screen_metrics.h"
#include "workshop/palettes/hint_hand.h"

namespace tolvo::workshop {
namespace {

constexpr double kWheelScale = 0.85;
/// Between the colours and the tray, for the scale slider.
constexpr double kSliderRoom = 250;
constexpr double kColorsAfterHintMs = 1000;
constexpr double kColorsFollowMs = 200;

}  // namespace

BlockToolbar::BlockToolbar(Workbench& bench, const PieceTouch& onTouch, ListMaker makeList)
    : Toolbar(bench, onTouch,
              {.keys = {"1", "2", "3", "4"},
               .makeList = makeList,
               .makeTabs = createSelectPanel,
               .looseScale = kWheelScale}),
      colorPanel_(add<ColorPanel>()) {
    colorPanel_.setPosition({screen().R, getBounds().yMin - kSliderRoom});
    colorsDrawer_ = Drawer(colorPanel_, Drawer::Edge::Right);
    colorsDrawer_.jumpOut();
    colorPanel_.attachSelect([this](std::string_view color) {
        for (const int tab : {kBricksTab, kWindowsTab}) list(tab).layer().setVisible(color);
    });
    // Comes after attachSelect, so that the first colour reaches the lists too.
    colorPanel_.randomInitColor();
}

void BlockToolbar::createHint(Group& page) {
    hint_ = page.add<HintHand>(tabs().contentBounds(), [this] { dismissHint(); });
}

void BlockToolbar::dismissHint() {
    removeObject(hint_);
    tabs().selectByIndex(currentTab());
    show(kColorsAfterHintMs);
    scroll();
    // Until then onTabSelected leaves the colours alone, and show decides when they come in.
    timers().after(*this, Drawer::kSlideMs, [this] { colorsFollowTabs_ = true; });
    opened.emit();
}

void BlockToolbar::setPanelsToTop(Group& page) {
    Toolbar::setPanelsToTop(page);
    page.insert(colorPanel_);
}

void BlockToolbar::show(double delay) {
    // Read before Toolbar::show sets the flag. A tray already in view needs no wait.
    const double trayMs = isShown() ? 0 : Drawer::kSlideMs;
    Toolbar::show(delay);
    colorsDue_.cancel();
    colorsDue_ = timers().after(*this, trayMs, [this, delay] {
        // The tab is looked at when the timer fires, so a change during the wait counts.
        if (tabHasColors()) colorsDrawer_.slideIn(Drawer::kSlideMs, delay);
    });
}

void BlockToolbar::hidePanel() {
    Toolbar::hidePanel();
    // Otherwise a slide still due would bring the colours back after the panels have gone.
    colorsDue_.cancel();
    colorsDrawer_.slideOut();
}

void BlockToolbar::onTabSelected() {
    if (!colorsFollowTabs_) return;
    if (tabHasColors() && isShown()) {
        colorsDrawer_.slideIn(kColorsFollowMs);
    } else {
        colorsDrawer_.slideOut(kColorsFollowMs);
    }
}

bool BlockToolbar::tabHasColors() const {
    return currentTab() == kBricksTab || currentTab() == kWindowsTab;
}

}  // namespace tolvo::workshop
