/*
 * Makes two word figures and the states that rewrite their words. Both figures come from one
 * helper, which adds the text to the parent and registers its states and events before anything is
 * sent to the machine. Resting and playing each set a timer on entering that sends "idle", and
 * cancel it on leaving. PetGame builds the panda and keeps a handle to it, so that exit() can
 * remove it.
 */
#include "devtools/test1/pets.h"

#include "devtools/test1/pet_actions.h"
#include "engine/input/touches.h"
#include "engine/time/timers.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::devtools {
namespace {

constexpr double kWordSize = 64;
constexpr const char* kWordColour = "#ff0000aa";
constexpr double kSleepAfterMs = 1000;
constexpr double kDogAboveBottom = 100;

Pet& newPet(Group& parent, const char* word, Vec2 position) {
    Pet& pet = parent.add<Pet>(TextOptions{.text = word,
                                           .position = position,
                                           .fontSize = kWordSize,
                                           .color = hexColor(kWordColour),
                                           .align = TextAlign::Center});
    pet_states::setUp(pet);
    return pet;
}

}  // namespace

namespace pet_states {

void RestState::enter(const figures::StateEvent&) {
    panda.setText("resting");
    timer_ = timers().after(*this, kRestMs, [this] { panda.dsm.doEvent("idle"); });
}

void PlayState::enter(const figures::StateEvent&) {
    panda.setText("playing");
    timer_ = timers().after(*this, kPlayMs, [this] {
        panda.dsm.doEvent("idle");
        // Written after the event is sent, so it replaces whatever word the event's handlers set
        // before doEvent returned.
        panda.setText("played");
    });
}

void PlayState::leave(const figures::StateEvent&) {
    // Play can be left before its time is up, and a timer still pending would send "idle" again.
    timer_.cancel();
    logger.debug("leaving play");
    panda.setText("leave playing");
    timer_ = timers().after(*this, kLeaveMs, [this] {
        logger.debug("leaving play ok");
        ok();
    });
}

void setUp(Pet& pet) {
    pet.dsm.registerStateObject(makeOwned<IdleState>(pet));
    pet.dsm.registerStateObject(makeOwned<RestState>(pet));
    pet.dsm.registerStateObject(makeOwned<PlayState>(pet));
    // Each row gives the event, the states that accept it and the state it leads to. A playing pet
    // has to pass through idle before it can rest.
    pet.dsm.addEvent({"start", {figures::kNoState}, "idle"});
    pet.dsm.addEvent({"idle", {figures::kAnyState}, "idle"});
    pet.dsm.addEvent({"play", {"idle", "resting"}, "playing"});
    pet.dsm.addEvent({"rest", {"idle"}, "resting"});
}

}  // namespace pet_states

namespace panda {

Pet& create(Group& parent) {
    Pet& pet = newPet(parent, "PANDA", {screen().CX, screen().CY});
    pet_actions::registerAll(pet.acm);
    timers().after(pet, kSleepAfterMs, [&pet] {
        for (int sleep = 0; sleep < 3; ++sleep) pet.acm.setNextAction("sleep");
    });
    // Its screen-wide listener ends with it.
    touches().touch.listen(pet, [&pet](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) pet.dsm.doEvent("play");
        return false;
    });
    return pet;
}

void redirectState(Pet& panda) {
    if (panda.dsm.getState() == "idle") panda.dsm.doEvent("rest");
}

}  // namespace panda

namespace dog {

Pet& create(Group& parent) {
    // The x is the parent's own origin; with an RH of 1000 the y is 900.
    Pet& pet = newPet(parent, "DOG", {0, screen().RH - kDogAboveBottom});
    pet.dsm.doEvent("start");
    return pet;
}

}  // namespace dog

PetGame::PetGame(Group& parent) : Owner(parent.lifetime()), parent_(parent) {
    panda_ = panda::create(parent);
}

void PetGame::exit() {
    removeObject(panda_);
}

}  // namespace tolvo::devtools
