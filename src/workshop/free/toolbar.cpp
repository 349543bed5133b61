/*
 * Builds four lists on one tray and shows one at a time, with the tray and the tabs each on a
 * drawer of its own. The lists get newPiece as their maker, and it puts each piece into the
 * bench's temp group. A choice of tab goes to selectTab, which swaps the lists once the tray has
 * had time to slide out; onTabSelected is called at once, without waiting for the swap.
 */
#include "workshop/free/toolbar.h"

#include "foundation/config/screen_metrics.h"
#include "workshop/controls/scale_slider.h"

namespace tolvo::workshop {
namespace {

constexpr double kListOverhang = 30;
constexpr ui::Padding kListPadding{.leading = 150, .trailing = 100};
constexpr double kTrayRise = 0.45;
/// From the top-left corner of the palette to the bottom-left one of its tabs.
constexpr Vec2 kTabsOffset{-50, -30};
constexpr double kRollDelayMs = 500;
constexpr double kRollMs = 1000;
constexpr double kTabSwitchMs = 150;

}  // namespace

Toolbar::Toolbar(Workbench& bench, const PieceTouch& onTouch, const Contents& contents)
    : bench_(bench), looseScale_(contents.looseScale), tray_(add<Tray>()), tabs_(contents.makeTabs(*this)) {
    const double unit = screen().IPAD_PRO;
    const Size size{tray_.room().width + kListOverhang * unit, tray_.room().height};
    const ui::Padding padding{.leading = kListPadding.leading * unit, .trailing = kListPadding.trailing * unit};
    for (const std::string_view key : contents.keys) {
        PaletteList& list = contents.makeList(tray_, size, key, padding);
        list.handOut([this](const PaletteCard& card) { return &newPiece(card.name); }, onTouch);
        lists_.emplace_back(list);
    }
    showCurrentList();
    tray_.place(0, kTrayRise);
    trayDrawer_ = Drawer(tray_, Drawer::Edge::Bottom);
    trayDrawer_.jumpOut();

    tabs_.setPosition(getBounds().at(Vec2{}) + kTabsOffset);
    tabs_.attachSelect([this](int tab) { selectTab(tab); });
    tabsDrawer_ = Drawer(tabs_, Drawer::Edge::Left);
}

void Toolbar::scroll() const {
    for (const Handle<PaletteList>& each : lists_) each->roll(kRollDelayMs, kRollMs);
}

void Toolbar::show(double) {
    isShown_ = true;
    trayDrawer_.slideIn();
    tabsDrawer_.slideIn();
}

void Toolbar::hide() {
    // A tab switch still under way reads this when its timer fires, and so leaves the tray out.
    isShown_ = false;
    trayDrawer_.slideOut();
    hidePanel();
}

void Toolbar::makeTargetScalable(car::Piece& piece) const {
    // Pieces of other types are left as they are.
    if (auto* outlined = dynamic_cast<car::OutlineGroup*>(&piece)) {
        piece.attach<Resizable>(*outlined, referenceScale(piece));
    }
}

car::Piece& Toolbar::newPiece(const std::string& pieceName) const {
    if (car::config::getBlockType(pieceName) == car::BlockType::Block) {
        return car::config::createMeshBlock(*bench_.tempGroup, pieceName, bench_.grids.cell());
    }
    auto& piece = bench_.tempGroup->add<car::OutlineGroup>(pieceName);
    piece.setScale(referenceScale(piece));
    makeTargetScalable(piece);
    // This gives a wheel one of its seven sizes before it is first seen.
    bench_.setCurrentScaleTarget(piece);
    return piece;
}

double Toolbar::referenceScale(const car::Piece& piece) const {
    // For example, catalogue factors of 0.5 and 1.2 with a loose scale of 0.85 give 0.51.
    return car::config::getWheelOrPasterScale() * car::config::getBlockScaleExt(piece.name) * looseScale_;
}

void Toolbar::selectTab(int tab) {
    bench_.makeScaleSliderVisible(false);
    // Set before the rest, as both the timer and onTabSelected read it.
    currentTab_ = tab;
    if (!list(tab).isVisible) {
        trayDrawer_.slideOut(kTabSwitchMs);
        // A tap on another hidden list within the 150 ms starts the wait anew, and the last tap
        // decides the list. Going back to the list still in view leaves the timer running, and it
        // brings the tray up again with that list.
        tabSwitch_.cancel();
        tabSwitch_ = timers().after(*this, kTabSwitchMs, [this] {
            showCurrentList();
            if (isShown_) trayDrawer_.slideIn(kTabSwitchMs);
        });
    }
    onTabSelected();
}

void Toolbar::showCurrentList() const {
    for (int tab = 0; tab < TabPanel::kTabs; ++tab) list(tab).isVisible = tab == currentTab_;
}

PasterToolbar::PasterToolbar(Workbench& bench, const PieceTouch& onTouch)
    : Toolbar(bench, onTouch, {.keys = {"5_1", "5_2", "5_3", "5_4"}, .makeTabs = createPastersSelectPanel}) {
    tabs().selectByIndex(0);
    // The base leaves the tabs in view, and the stickers' tabs have to wait for their step.
    tabsDrawer().jumpOut();
    scroll();
}

}  // namespace tolvo::workshop
