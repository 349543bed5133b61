/*
 * Plays a level with a finger on the real screen: goes to it, reads the bar, scrolls, drags pieces
 * to places, drives and answers popups. Places are given in the coordinates of the level file, and
 * placeOf() and onScreen() convert from and to the screen as the view scrolls. Scrolling and
 * dragging go by steps that measure again after a movement, and give up after a set number of
 * tries or once a movement changes nothing. The functions that work on a level need enterLevel()
 * or waitForLevel() first.
 */
#include "tests/journeys/support/track_play.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "car/document/car_data.h"
#include "engine/files/files.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "tests/car/support/car_folders.h"
#include "track/level/piece_names.h"
#include "track/popups/level_popup.h"
#include "track/scene_build.h"

namespace tolvo::play {
namespace {

constexpr double kBarSlideMs = 350;
constexpr double kPopupArrivalMs = 700;

track::BuildManager* presentLevel() {
    const auto* scene = dynamic_cast<track::SceneBuild*>(scenes().current());
    return scene ? scene->buildMgr() : nullptr;
}

/// A point in the middle of the screen with no piece and no tool kit under it.
Vec2 bareSpot() {
    for (double y = screen().T + 600; y < level().levelView().viewBoundary.yMax; y += 100) {
        const Vec2 point{screen().CX, y};
        if (std::ranges::none_of(objectsUnder(point), [](const auto& object) {
                return dynamic_cast<track::BarPiece*>(object.get()) || dynamic_cast<track::ToolKit*>(object.get());
            })) {
            return point;
        }
    }
    throwError("there is no background to drag");
}

void scrollTo(const track::BarItem& item) {
    constexpr double kMargin = 40;
    // Only x decides; the y given to the test is the screen's middle. The pause after a drag lets
    // the bar come to rest before the item is measured again.
    for (int tries = 0; !SCREEN_BOUNDS().grown(-kMargin).contains({item.localToContent().x, screen().CY}); ++tries) {
        require(tries < 20, "the bar does not scroll to {}", item.name);
        const Vec2 from{screen().CX, item.localToContent().y};
        const Vec2 to = from + Vec2{item.localToContent().x > from.x ? -600.0 : 600.0, 0};
        sim::drag(from, to, 30);
        sim::waitMs(800);
    }
}

Handle<DisplayObject> shownPopup() {
    for (DisplayObject* child : scenes().current()->view().children()) {
        if (dynamic_cast<track::LevelPopup*>(child)) return child;
    }
    return {};
}

}  // namespace

track::BuildManager& level() {
    return *Handle<track::BuildManager>(presentLevel());
}

car::PhysicsCar& trackCar() {
    return *level().ctx().car;
}

Vec2 placeOf(const DisplayObject& object) {
    return level().levelView().ground().contentToLocal(object.localToContent()) - level().level().origin();
}

Vec2 onScreen(Vec2 place) {
    return level().levelView().ground().localToContent(place + level().level().origin());
}

std::string plantCourseCar(std::string_view courseKey) {
    return car::copyCourseCar(courseKey, courseKey).path.name;
}

std::string plantSixWheeler() {
    constexpr int kWheels = 6;
    const std::string dataPath = plantCourseCar("11");
    const FilePath document = car::CarFolder::fromDataPath(dataPath).value().document();
    car::CarData lorry = car::readCarData(document).value();

    const auto isWheel = [](const car::CarPiece& piece) { return piece.blockType == car::BlockType::Wheel; };
    std::vector<car::CarPiece> wheels;
    std::ranges::copy_if(lorry.children, std::back_inserter(wheels), isWheel);
    std::erase_if(lorry.children, isWheel);
    // Needs at least one wheel, as minmax has no answer for an empty range.
    const auto [rear, front] = std::ranges::minmax(wheels, {}, [](const auto& wheel) { return wheel.position.x; });
    for (int index = 0; index < kWheels; ++index) {
        // Copies of the rear wheel spread evenly up to the front one: index / 5.0 runs from 0 by
        // 0.2 to 1, so wheels at 100 and 600 become six at 100, 200 and so on to 600. The divisor
        // is a double, or integer division would give 0 for the first five.
        lorry.children.emplace_back(rear).position = lerp(rear.position, front.position, index / (kWheels - 1.0));
    }
    require(static_cast<bool>(files().write(document, car::toJson(lorry).dump())), "the lorry cannot be written");
    return dataPath;
}

void enterLevel(int number, const std::string& dataPath) {
    GameSettings& game = APP().config.game;
    game.current_level = number;
    ui::gotoScene(ui::scene_info::build(1, game.levelSetting.at(number - 1) + ".xml", dataPath));
    sim::runFrames(1);
    waitForLevel();
}

void waitForLevel() {
    require(sim::waitUntil([] { return presentLevel() && level().mode() != track::BuildManager::Mode::Intro; }),
            "no level began; the screen is \"{}\"", scenes().currentName());
    sim::waitMs(kBarSlideMs);
}

std::vector<Handle<track::BarItem>> barItems() {
    std::vector<Handle<track::BarItem>> items;
    for (const auto& item : level().toolbar().bar().list().getList())
        items.emplace_back(static_cast<track::BarItem&>(*item));
    // Solutions number the pieces by this order, left to right by their homes; pieces with the
    // same x keep the bar's order.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return homeOf(*item).x; });
    return items;
}

// The stored position is a corner, and this gives the centre. A sprite of 200 by 100 at {1000, 0}
// has its home at {1100, -50}; for a road block with scale {-1, 1} it is {900, -50}.
Vec2 homeOf(const track::BarItem& item) {
    const DisplayObject& sprite = item.child(0);
    const Size size = sprite.boundsIn(sprite.transform()).size();
    const Vec2 side = track::isRoadBlock(item.name) ? item.item.scale : Vec2{1, 1};
    return item.item.position + Vec2{side.x * size.width / 2, -side.y * size.height / 2};
}

void lookAt(Vec2 place) {
    constexpr double kReach = 900;
    // Ends when the place is within 225 of the centre, or when a drag no longer moves it, as at
    // the edge of the view.
    for (Vec2 before = place; onScreen(place) != before;) {
        before = onScreen(place);
        const Vec2 wish = screen().center() - before;
        if (wish.length() < kReach / 4) return;
        const Vec2 from = bareSpot();
        sim::drag(from, from + Vec2{std::clamp(wish.x, -kReach, kReach), std::clamp(wish.y, -kReach / 2, kReach / 2)},
                  6);
    }
}

// Leaves the finger down and returns where it is; the caller has to lift it.
Vec2 holdPiece(track::BarItem& item, Vec2 place) {
    lookAt(place);
    scrollTo(item);
    Vec2 finger = item.localToContent();
    sim::down(finger);
    sim::slide(finger, finger - Vec2{0, 120}, 4);
    finger.y -= 120;
    const Handle<track::BarPiece> piece = level().toolbar().toolKit().getTarget();
    require(piece && piece->tiedSelectObj == &item, "{} did not come out of the bar", item.name);
    // The view may scroll under the piece on its way.
    for (int moves = 0; moves < 2 || distance(piece->center(), onScreen(place)) > 1; ++moves) {
        require(moves < 100, "{} cannot be brought to {}, {}", item.name, place.x, -place.y);
        // The finger moves by what the piece still lacks, 30 to the right if the piece is 30 too
        // far left. It cannot go straight to the place, as it need not hold the piece by its
        // centre.
        finger += onScreen(place) - piece->center();
        sim::moveTo(finger);
    }
    return finger;
}

track::BarPiece& placePiece(track::BarItem& item, Vec2 place) {
    sim::up(holdPiece(item, place));
    sim::waitMs(kBarSlideMs);
    return *Handle<track::BarPiece>(level().toolbar().toolKit().getTarget());
}

Vec2 pedal(int direction) {
    return {direction < 0 ? screen().L + 50 : screen().R - 50, screen().B - 500};
}

void hop() {
    // The first finger may be holding a pedal and has to stay down.
    constexpr PointerId kSecondFinger = 2;
    sim::tap(trackCar().getBody().localToContent(), kSecondFinger);
}

void pressStop() {
    if (!sim::findLeaf("stop")) {
        sim::waitMs(kPopupArrivalMs);
        sim::tap({screen().L + 100, screen().T + 100});
        sim::waitMs(kPopupArrivalMs);
    }
    sim::tapOn("stop");
    require(static_cast<bool>(shownPopup()), "the stop button opened no popup");
    sim::waitMs(kPopupArrivalMs);
}

void choose(std::string_view button) {
    require(sim::waitUntil([] { return static_cast<bool>(shownPopup()); }), "no popup came");
    // The handle turns empty once the popup is gone, which is what the last wait looks for.
    const Handle<DisplayObject> popup = shownPopup();
    sim::waitMs(kPopupArrivalMs);
    sim::tapOn(button);
    require(sim::waitUntil([&] { return !popup; }), "\"{}\" did not close the popup", button);
}

}  // namespace tolvo::play
