/*
 * Turns short orders, such as pulling out a piece or going on a step, into taps and drags of a
 * simulated finger. What is touched is looked up on the live screen, as a leaf by its name or as a
 * card of the palette in view, which is swiped until the card shows. Bars and cards slide, so most
 * orders wait before or after the touch. What does not turn up throws, which stops a test at the
 * step that went wrong.
 */
#include "tests/journeys/support/workshop_play.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "workshop/scene_draw.h"

namespace tolvo::play {
namespace {

using workshop::PaletteCard;
using workshop::PaletteList;

/// Longer than any slide of a bar or a card.
constexpr double kSettleMs = 350;
/// Past the distance at which a list decides what a finger means.
constexpr double kDecidingMove = 90;
// Bounds the swiping, so that a card that never comes into view throws instead of looping forever.
constexpr int kMostSwipes = 40;

// Tests the object's own point and flag alone: part of it may lie beyond the edge, and a hidden
// parent is not noticed.
bool isInView(const DisplayObject& object) {
    return object.isVisible && SCREEN_BOUNDS().contains(object.localToContent());
}

/// The topmost T of the screen that passes the test.
template <typename T, typename Test>
T* findOnScreen(Test passes) {
    // Each later match replaces the earlier one, so the last object visited wins.
    T* found = nullptr;
    forEachInTree(scenes().current()->view(), [&](DisplayObject& object) {
        if (auto* match = dynamic_cast<T*>(&object); match && passes(*match)) found = match;
    });
    return found;
}

// Searches afresh on each poll, and takes a list only once it can be dragged, since a touch before
// that would be lost on it.
PaletteList& listInView() {
    PaletteList* list = nullptr;
    const bool isReady = sim::waitUntil([&list] {
        list = findOnScreen<PaletteList>(isInView);
        return list && list->isDragable();
    });
    require(isReady, "no palette is in view");
    return *list;
}

const PaletteCard& scrollToCard(std::string_view name) {
    const PaletteList& list = listInView();
    const auto& cards = list.layer().cards();
    const auto found = std::ranges::find_if(cards, [name](const auto& card) { return card->name == name; });
    require(found != cards.end() && (*found)->isVisible, "the palette has no card \"{}\"", name);
    const PaletteCard& card = **found;

    const Vec2 middle{screen().CX, card.localToContent().y};
    // A swipe first goes 90 to have the list decide, then up to `reach` further, so it ends within
    // half a screen of the middle. On a screen 1000 wide the reach is 410: a card 700 to the right
    // gives a way of -410, and the finger goes from the middle to -90 and on to -500.
    const double reach = screen().RW / 2 - kDecidingMove;
    for (int swipes = 0; !isInView(card); ++swipes) {
        require(swipes < kMostSwipes, "the card \"{}\" cannot be scrolled to", name);
        const double way = std::clamp(middle.x - card.localToContent().x, -reach, reach);
        const Vec2 start = middle + Vec2{std::copysign(kDecidingMove, way), 0};
        const Vec2 end = start + Vec2{way, 0};
        sim::down(middle);
        // The second move to the end stills the finger, so that the list does not coast.
        for (const Vec2 point : {start, end, end}) sim::moveTo(point);
        sim::up(end);
        sim::waitMs(kSettleMs);
    }
    return card;
}

/// As a hand taps what it sees: once its centre is on the safe area, in which a phone's and Android's screens are
/// framed. A bar that slides back in may still be beyond it.
void tapAndWait(std::string_view what, double ms) {
    std::optional<sim::Leaf> leaf;
    const bool isShown = sim::waitUntil([&] {
        leaf = sim::findLeaf(what);
        return leaf && SCREEN_BOUNDS().contains(leaf->center());
    });
    require(isShown, "\"{}\" never showed", what);
    sim::tap(leaf->center());
    sim::waitMs(ms);
}

void letGo(Vec2 place) {
    sim::up(place);
    sim::waitMs(kSettleMs);
}

}  // namespace

const workshop::Workbench& bench() {
    const auto* scene = dynamic_cast<workshop::SceneDraw*>(scenes().current());
    require(scene != nullptr, "the screen is \"{}\", not the workshop", scenes().currentName());
    return scene->bench();
}

// The page is the parent of the group being built in. Without a course that parent is of another
// type, and the cast gives null.
const workshop::CourseBuild& coursePage() {
    const auto* page = dynamic_cast<workshop::CourseBuild*>(bench().buildGroup->parent());
    require(page != nullptr, "no course is open");
    return *page;
}

void openPalette() {
    // The hint is looked for just once, as it need not be there. The wait for the palette comes
    // after it.
    if (sim::findLeaf("hint")) tapAndWait("hint", kSettleMs);
    listInView();
}

void chooseTab(Tab tab) {
    // Relies on the order of `Tab`, four to a palette: Windows is 3 and gives "ka-icon-4", Gear is
    // 4 and starts again at "ka-paster-1".
    const int index = static_cast<int>(tab);
    tapAndWait(fmt::format("ka-{}-{}", tab < Tab::Gear ? "icon" : "paster", index % 4 + 1), kSettleMs);
}

void chooseColor(std::string_view color) {
    // Waits before the tap, so that a bar still sliding from the step before has come to rest.
    sim::waitMs(kSettleMs);
    tapAndWait(fmt::format("color-{}", color), 0);
}

std::vector<std::string> cardNames() {
    std::vector<std::string> names;
    for (const Handle<PaletteCard>& card : listInView().layer().cards()) {
        if (card->isVisible) names.push_back(card->name);
    }
    return names;
}

Vec2 cardPlace(std::string_view name) {
    return scrollToCard(name).localToContent();
}

car::Piece& holdNewPiece(std::string_view name, Vec2 place) {
    // The finger goes up by 180 in two steps, across the list and not along it, which pulls the
    // card out instead of scrolling.
    const Vec2 card = cardPlace(name);
    sim::down(card);
    sim::slide(card, card - Vec2{0, 2 * kDecidingMove}, 2);
    sim::moveTo(place);
    const std::vector<car::Piece*> held = car::piecesOf(*bench().tempGroup);
    require(!held.empty(), "\"{}\" did not come out of the palette", name);
    return *held.back();
}

Handle<car::Piece> pullPiece(std::string_view name, Vec2 place) {
    // The handle is taken while the piece is still held, as a refused drop destroys the piece and
    // empties the handle.
    Handle<car::Piece> piece = holdNewPiece(name, place);
    letGo(place);
    return piece;
}

void movePiece(const car::Piece& piece, Vec2 place) {
    const Vec2 middle = piece.contentBounds().center();
    sim::down(middle);
    sim::moveTo(middle);
    sim::slide(middle, place, 3);
    letGo(place);
}

void slideScaleTo(double position) {
    const auto knob = sim::findLeaf("scaleButton.png");
    const auto track = sim::findLeaf("scaleButtonBase.png");
    require(knob && track, "the scale slider is not shown");
    // Half a knob is taken off the track's width. With a track of 300 and a knob of 40 the travel
    // is 280, so 0 lies 140 left of the centre, 0.5 on it and 1 140 right of it.
    const double travel = track->bounds.width() - knob->bounds.width() / 2;
    sim::drag(knob->center(), track->center() + Vec2{(position - 0.5) * travel, 0}, 3);
}

void fillInCourse() {
    for (const workshop::Ghost* ghost : coursePage().ghosts()) {
        // Ghosts that already have their piece are passed over, so a half-built course can be
        // finished too.
        if (!ghost->isFitOK()) pullPiece(ghost->piece.name, ghost->piece.contentBounds().center());
    }
}

SmallCar buildSmallCar() {
    openPalette();
    chooseColor("red");
    const Handle<car::Piece> brick = pullPiece("blocks-block-red-5", screen().center());
    // Read after the drop, so the wheels go by where the brick really lies: a tenth of its width
    // in from each end, and 0.3 of its height below it.
    const Bounds body = brick->contentBounds();
    chooseTab(Tab::Wheels);
    const Handle<car::Piece> rear = pullPiece("equips-tire-1-3", body.at(Vec2{0.1, 1.3}));
    return {brick, rear, pullPiece("equips-tire-1-3", body.at(Vec2{0.9, 1.3}))};
}

void stepOn() {
    tapAndWait("nextstep", 2 * kSettleMs + 50);
}

void stepBack() {
    tapAndWait("backstep", 2 * kSettleMs + 50);
}

void pressGo() {
    // The second button shows only after the first is pressed. No wait follows it, so callers wait
    // for the next screen themselves.
    tapAndWait("ui3-sure-1.png", kSettleMs);
    tapAndWait("ui3-sure-2.png", 0);
}

void pressHome() {
    sim::waitMs(2 * kSettleMs);
    tapAndWait("handle", 2 * kSettleMs);
    tapAndWait("home", 0);
}

}  // namespace tolvo::play
