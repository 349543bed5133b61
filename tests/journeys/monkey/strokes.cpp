/*
 * Invents the next touch of a random player. It looks at what is on the screen through the calls
 * of sight.h, draws lots, and returns a Stroke that describes the finger's path; nothing is
 * touched here. One way in ignores what the game wants, the other picks a plan by screen: the
 * workshop, an open level, or a tap elsewhere. The draws share one sequence, so an added, dropped
 * or reordered draw changes the strokes that follow for the same seed.
 */
#include "tests/journeys/monkey/strokes.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "foundation/config/screen_metrics.h"
#include "tests/journeys/monkey/sight.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_play.h"
#include "ui/buttons/button_view.h"
#include "ui/screens/scene_info.h"

namespace tolvo::monkey {
namespace {

using Objects = std::vector<DisplayObject*>;

// Braces fix the order of the two draws, x before y. As function arguments they could be drawn
// either way round, and a seed would not repeat across compilers.
Vec2 anywhereIn(const Bounds& area) {
    return area.at(Vec2{rng().unit(), rng().unit()});
}

/// A mouse can be dragged out of the window.
Vec2 anywhere() {
    return anywhereIn(device().info().visibleArea().grown(100));
}

Vec2 middleOfAny(const Objects& objects) {
    if (objects.empty()) return anywhere();
    return objects[rng().integer(0, static_cast<int>(objects.size()) - 1)]->contentBounds().center();
}

template <typename Test>
Objects those(Objects objects, Test passes) {
    std::erase_if(objects, [&](const DisplayObject* object) { return !passes(*object); });
    return objects;
}

Objects named(const Objects& objects, std::string_view name) {
    return those(objects, [name](const DisplayObject& object) { return object.name == name; });
}

template <typename T>
Objects ofType(const Objects& objects) {
    return those(objects, [](const DisplayObject& object) { return dynamic_cast<const T*>(&object) != nullptr; });
}

Stroke tapAt(Vec2 place) {
    return Stroke(place).hold(rng().integer(0, 3));
}

/// Straight up first, or the list would scroll.
Stroke pull(Vec2 card, Vec2 place) {
    return Stroke(card).moveTo(card - Vec2{0, 200}, 3).moveTo(place, rng().integer(2, 8)).hold(2);
}

Stroke fillInGhost(const workshop::CourseBuild& course, const Objects& cards) {
    // The first ghost that is not yet fitted and has a card of its name wins. When no ghost
    // qualifies, a random card goes to a random place.
    for (const workshop::Ghost* ghost : course.ghosts()) {
        const Objects own = named(cards, ghost->piece.name);
        if (!ghost->isFitOK() && !own.empty()) return pull(middleOfAny(own), ghost->piece.contentBounds().center());
    }
    return pull(middleOfAny(cards), anywhereIn(SCREEN_BOUNDS()));
}

Stroke inWorkshop(const Objects& all) {
    // With all three shown, hint is tapped in 1/2 of the calls, go in 1/4 and nextstep in 1/8; the
    // rest go on to the cards.
    for (const char* button : {"hint", "go", "nextstep"}) {
        if (const auto shown = sim::findLeaf(button); shown && chance(0.5)) return tapAt(shown->center());
    }
    const Objects cards = ofType<workshop::PaletteCard>(all);
    if (const auto* course = dynamic_cast<workshop::CourseBuild*>(play::bench().buildGroup->parent())) {
        return fillInGhost(*course, cards);
    }
    if (chance(0.1)) return tapAt(middleOfAny(all));
    if (const auto tab = sim::findLeaf(chance(0.5) ? "ka-icon-1" : "ka-icon-2"); tab && chance(0.2)) {
        return tapAt(tab->center());
    }
    return pull(middleOfAny(cards), anywhereIn(Bounds::around(screen().center(), {1200, 900})));
}

Stroke inLevel(const track::BuildManager& level, const Objects& all) {
    if (level.mode() == track::BuildManager::Mode::Running) {
        return Stroke(play::pedal(chance(0.9) ? 1 : -1)).hold(rng().integer(60, 300));
    }
    // While building, a quarter of the strokes aim at go, 0.75 * 0.4 = 30% tap a random target and
    // the remaining 45% drag a piece. With no go among the targets, middleOfAny() gives a random
    // place.
    if (chance(0.25)) return tapAt(middleOfAny(named(all, "go")));
    if (chance(0.4)) return tapAt(middleOfAny(all));
    return pull(middleOfAny(ofType<track::BarItem>(all)), anywhereIn(SCREEN_BOUNDS().grown(-400)));
}

}  // namespace

bool chance(double probability) {
    return rng().unit() < probability;
}

Vec2 anyTarget() {
    return middleOfAny(targets());
}

Vec2 anyButton() {
    return middleOfAny(ofType<ui::ButtonView>(targets()));
}

Stroke wildStroke() {
    const Vec2 start = chance(0.5) ? anyTarget() : anywhere();
    Stroke stroke(start);
    // The draws 3, 4 and 5 share the default, so plain taps are half of the strokes.
    switch (rng().integer(0, 5)) {
        case 0: stroke.hold(rng().integer(10, 120)); break;
        case 1: stroke = pull(start, anywhere()); break;
        case 2:
            stroke.hold(chance(0.5) ? 0 : 15);
            for (int legs = rng().integer(1, 4); legs > 0; --legs) {
                const Vec2 corner = chance(0.3) ? anyTarget() : anywhere();
                stroke.moveTo(corner, rng().integer(1, 20));
            }
            break;
        default: stroke = tapAt(start);
    }
    return chance(0.1) ? stroke.cancelled() : stroke;
}

Stroke purposefulStroke() {
    const Objects all = targets();
    // Under a popup targets() no longer holds the screen's own pieces, so the plans for workshop
    // and level must wait until it is gone.
    if (popups().empty()) {
        if (isOn(ui::scene_info::kDraw)) return inWorkshop(all);
        if (const track::BuildManager* level = openLevel()) return inLevel(*level, all);
    }
    // These lead far, and would be lost among the cards. The first level can be won by driving alone.
    for (const char* favourite : {"level 1", "add", "capture switch", "tab own", "ui7-icon-5-3.png"}) {
        if (const auto shown = sim::findLeaf(favourite); shown && chance(0.2)) return tapAt(shown->center());
    }
    return tapAt(middleOfAny(all));
}

}  // namespace tolvo::monkey
