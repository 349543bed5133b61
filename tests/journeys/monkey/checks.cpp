/*
 * Tests the state that the game must come back to after any play, and finds the way home by
 * tapping. checkAtRest() lets the game settle before it looks at finger books, workshop, level and
 * pagers, because their rules hold only once covers, requests and animations are over. walkHome()
 * takes one step and settles, then looks again at what is open, until the home screen shows with
 * no popup. The helpers read the live display tree, so their answers hold for the current frame.
 */
#include "tests/journeys/monkey/checks.h"

#include <algorithm>

#include "car/document/car_data.h"
#include "car/document/saved_cars.h"
#include "engine/device/device.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "engine/physics/physics.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/touch/touch_record.h"
#include "tests/journeys/monkey/sight.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_play.h"
#include "ui/components/button_state.h"
#include "ui/components/press_component.h"
#include "ui/components/tap_books.h"
#include "ui/screens/scene_info.h"
#include "ui/views/pager_slide_view.h"

namespace tolvo::monkey {
namespace {

/// Longer than any bounce, slide or popup's arrival.
constexpr double kSettleMs = 700;
// With 12 steps taken and the home screen still not bare, walkHome() gives up.
constexpr int kMostStepsHome = 12;

// Being in the tree is not enough: the centre of the leaf must also lie within the screen.
bool isShown(const char* name) {
    const auto leaf = sim::findLeaf(name);
    return leaf && SCREEN_BOUNDS().contains(leaf->center());
}

template <typename T, typename Visit>
void forEach(Visit visit) {
    forEachInTree(stage(), [&visit](const DisplayObject& object) {
        if (const auto* match = dynamic_cast<const T*>(&object)) visit(*match);
    });
}

bool isQuiet() {
    return !isCovered() && !http().hasPending();
}

// New covers or requests can turn up during the fixed wait, so quiet is tested again after it. The
// loop ends only when the game was quiet both before and after the same wait.
void settle() {
    do {
        require(sim::waitUntil(isQuiet), "the screen stays covered");
        sim::waitMs(kSettleMs);
    } while (!isQuiet());
}

void checkFingerBooks() {
    require(TouchRecordMgr().getAllTouchCount() == 0, "a finger is still in the touch record");
    require(ui::TapBooks::get().eidUpdate.empty(), "a finger is still in the tap books");
    const ui::ButtonState& buttons = ui::ButtonState::get();
    // A key may stay in these maps with an empty value; only a value that converts to true is a
    // finger still booked.
    const auto isLive = [](const auto& press) { return static_cast<bool>(press.second); };
    require(std::ranges::none_of(buttons.buttonPresses, isLive) && std::ranges::none_of(buttons.focusPresses, isLive),
            "a finger is still booked on a button");
    forEachInTree(stage(), [](const DisplayObject& object) {
        const auto* button = object.attached<ui::PressComponent>();
        require(!button || !button->pressed(), "\"{}\" stays pressed", object.name);
    });
}

void checkWorkshop(const workshop::Workbench& bench) {
    require(bench.tempGroup->numChildren() == 0, "a piece hangs over the palette");
    for (const car::Piece* piece : bench.pieces()) require(piece->alpha() == 1, "{} stays faded", piece->name);
    const bool isFree = bench.operationRecorder.has_value();
    // Comparing the two booleans with != is an exclusive or: when the bench has an operation
    // recorder, one icon must be on screen without the other, and both or neither fails. A bench
    // without a recorder is not asked.
    require(!isFree || isShown("ka-icon-1") != isShown("ka-paster-1"), "there is not just one palette");
}

void checkLevel(const track::BuildManager& level) {
    require(!level.toolbar().grip().isHeld(), "a piece of track is still held");
    // Fails both ways: an emergency without a popup, and a popup without an emergency.
    require(level.isInEmergency() == !popups().empty(), "the level and its popup disagree");
    if (level.mode() == track::BuildManager::Mode::Running && !level.isInEmergency()) {
        require(physics().isRunning(), "the run is frozen");
        require(!level.ctx().car->isPower(), "the car drives with no finger down");
    }
    if (level.doNotNeedToBuild()) return;
    std::map<const track::BarItem*, int> placed;
    forEach<track::BarPiece>([&placed](const track::BarPiece& piece) { ++placed[piece.tiedSelectObj.get()]; });
    for (const auto& item : play::barItems()) {
        // A bar item still visible in the bar must have no piece in the level, and a hidden one
        // exactly one. The map yields 0 for an item it has not met, so a hidden item without a
        // piece fails as 0 against 1, and one with two pieces as 2 against 1.
        require(placed[item.get()] == (item->isVisible ? 0 : 1), "{} is lost or doubled", item->name);
    }
}

void checkRestsOnItsPage(const ui::PagerSlideView& grid) {
    for (const ui::GridCell& cell : grid.getCellsInCurrentPage()) {
        // The cell's position goes through the layout before it is compared with the screen, and a
        // single cell outside is enough to fail.
        require(SCREEN_BOUNDS().contains(grid.layout().localToContent(cell.position)), "a grid is between pages");
    }
}

/// Taps the first of these that is on screen.
void tapFirstOf(std::initializer_list<const char*> buttons) {
    const auto* shown = std::ranges::find_if(buttons, isShown);
    // The order of the list is the priority. When none is on screen nothing is tapped, yet the
    // step still counts towards kMostStepsHome.
    if (shown != buttons.end()) sim::tapOn(*shown);
}

void stepTowardsHome() {
    // Popups go before the screen beneath them, starting with the last in the list. The photo gets
    // no tap, only time. One call deals with one popup, and the next call decides afresh from what
    // is left.
    if (const std::vector<DisplayObject*> open = popups(); !open.empty()) {
        const std::string& name = open.back()->name;
        if (name == "photo") return sim::waitMs(kSettleMs);
        if (name == "networkTip") return sim::tapOn("networkTipClose");
        tapFirstOf({name == "failPopup" ? "edit" : openLevel() ? "back" : "ui7-icon-x.png"});
    } else if (isOn(ui::scene_info::kDraw)) {
        tapFirstOf({"backstep", "home", "handle"});
    } else if (openLevel()) {
        // With no stop button on screen the tap goes to a fixed spot, 100 in from the left and the
        // top edge.
        isShown("stop") ? sim::tapOn("stop") : sim::tap({screen().L + 100, screen().T + 100});
    } else {
        sim::tapOn("back");
    }
}

}  // namespace

void checkPopups() {
    std::vector<DisplayObject*> open = popups();
    // A request may fail under any popup.
    std::erase_if(open, [](const DisplayObject* popup) { return popup->name == "networkTip"; });
    if (open.size() > 1) throwError("{} lies on {}", open[1]->name, open[0]->name);
}

void checkAtRest() {
    settle();
    checkFingerBooks();
    if (isOn(ui::scene_info::kDraw)) checkWorkshop(play::bench());
    if (const track::BuildManager* level = openLevel()) checkLevel(*level);
    forEach<ui::PagerSlideView>(checkRestsOnItsPage);
    require(device().alerts().empty(), "the game raised an alert");
}

void walkHome() {
    for (int steps = 0; !isOn(ui::scene_info::kHome) || !popups().empty(); ++steps) {
        require(steps < kMostStepsHome, "there is no way home");
        stepTowardsHome();
        settle();
    }
}

void checkSavedCars() {
    for (const car::SavedCarEntry& entry : car::SavedCars().list()) {
        const auto folder = car::CarFolder::saved(entry.name);
        require(car::readCarData(folder.document()) && files().isFile(folder.thumb()), "{} is not whole", entry.name);
    }
}

}  // namespace tolvo::monkey
