#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/time/timers.h"
#include "figures/state/async_state.h"
#include "figures/state/base_statemachine.h"
#include "foundation/game/action_manager.h"

// The pet demo: text figures driven by a state machine of three states and by a queue of five actions. No
// screen shows it.
namespace tolvo::devtools {

/// A figure of the demo: its word, its machine and its action queue. The states write their word into it.
class Pet : public Text {
public:
    explicit Pet(TextOptions options) : Text(std::move(options)) {}

    figures::BaseStateMachine dsm{*this};
    ActionManager acm{*this};
};

/// The three states of a pet, made for one pet each.
namespace pet_states {

class IdleState : public figures::BaseState {
public:
    explicit IdleState(Pet& panda) : BaseState("idle"), panda(panda) {}
    Pet& panda;

private:
    void enter(const figures::StateEvent&) override { panda.setText("idle"); }
};

/// Goes back to idle after three seconds.
class RestState : public figures::BaseState {
public:
    static constexpr double kRestMs = 3000;
    explicit RestState(Pet& panda) : BaseState("resting"), panda(panda) {}
    Pet& panda;

private:
    void enter(const figures::StateEvent&) override;
    void leave(const figures::StateEvent&) override { timer_.cancel(); }

    Timer timer_;
};

/// Goes back to idle after three seconds, and takes three more to finish leaving.
class PlayState : public figures::AsyncState {
public:
    static constexpr double kPlayMs = 3000;
    static constexpr double kLeaveMs = 3000;
    explicit PlayState(Pet& panda) : AsyncState("playing"), panda(panda) {}
    Pet& panda;

private:
    void enter(const figures::StateEvent&) override;
    void leave(const figures::StateEvent&) override;

    Timer timer_;
};

/// Registers the three states and the events "start", "idle", "play" and "rest".
void setUp(Pet& pet);

}  // namespace pet_states

namespace panda {

/// "PANDA" in the middle of the parent, which queues three sleeps a second after it is made; every touch that
/// begins anywhere asks it to play. Its machine is never started, so that asking does nothing.
Pet& create(Group& parent);
/// Sends "rest" to the panda's machine when that is idle. Nothing calls it.
void redirectState(Pet& panda);

}  // namespace panda

namespace dog {

/// "DOG" near the bottom of the parent, with a queue of no actions of its own. It asks its machine to start,
/// which a machine that was never started ignores.
Pet& create(Group& parent);

}  // namespace dog

/// The demo's game: the panda in a parent. It has no controls of its own.
class PetGame : public Owner {
public:
    explicit PetGame(Group& parent);

    /// Makes the game's controls, of which there are none.
    void init() {}
    /// Removes the panda.
    void exit();
    Pet* panda() const { return panda_.get(); }

private:
    Handle<Group> parent_;
    Handle<Pet> panda_;
};

}  // namespace tolvo::devtools
