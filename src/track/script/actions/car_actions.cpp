/*
 * Script actions that push the player's car; each does nothing when there is no car. Two make a
 * single call on it, while the rocket takes the controls away and turns the world's gravity on
 * every tick until it ends. It works on state that outlives it, the run's speedUpTimer and the
 * physics gravity, so each start first puts both in order.
 */
#include "car/physics/physics_car.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "figures/game_role.h"
#include "foundation/touch/touch_record.h"
#include "track/script/action_manager.h"

namespace tolvo::track {
namespace {

class Bounce : public LevelAction {
public:
    explicit Bounce(const ActionSetup& setup)
        : LevelAction(setup), force_(setup.properties.number("force", {}, kDefaultForce)) {}

private:
    static constexpr double kDefaultForce = -220;

    void start() override {
        if (playerCar()) playerCar()->bounce(force_);
    }

    const double force_;
};

class Speed : public LevelAction {
public:
    // The same call as the rocket makes, but gravity, damping and controls stay as they are.
    explicit Speed(const ActionSetup& setup) : LevelAction(setup), delta_(setup.properties.number("delta", {}, 0)) {}

private:
    void start() override {
        if (playerCar()) playerCar()->speedUp(delta_);
    }

    const double delta_;
};

/// The rocket. Gravity pulls towards the car's own floor meanwhile, which carries it round a loop.
class SpeedUp : public LevelAction {
public:
    explicit SpeedUp(const ActionSetup& setup)
        : LevelAction(setup), delta_(setup.properties.number("delta", {-1'000'000, 1'000'000}, 0)) {}

private:
    static constexpr int kFrames = 55;
    static constexpr double kWheelDamping = 0.01;

    void start() override {
        car::PhysicsCar* car = playerCar();
        // Without a known starting gravity there would be nothing to restore at the end, so the
        // rocket does not start.
        if (!car || !ctx().initGravity) return;
        car->setPower(false);
        car->speedUp(delta_);
        car->setControllable(false);
        car->setCarDamping(kWheelDamping);
        // An earlier rocket may have been cut off with gravity still turned.
        physics().setGravity(*ctx().initGravity);

        // One timer serves the whole run. Cancelling it keeps two rockets from writing gravity in
        // turn, and the count begins afresh.
        run().speedUpTimer.cancel();
        // The car owns the timer, so the captured pointer is not used after the car has gone.
        run().speedUpTimer =
            ctx().timerMgr.setInterval(*car, kFrameMs, [this, car](const TimerEvent& tick) { step(*car, tick); });
        if (!target()) return;
        if (const auto& role = run().stateOf(*target()).role) role->isVisible = false;
    }

    void step(car::PhysicsCar& car, const TimerEvent& tick) const {
        const Vec2 gravity = ctx().initGravity.value();
        // Ends at tick 55, or sooner once the car is off the ground, where it has no floor to be
        // pulled to.
        if (tick.count < kFrames && !car.isInTheAir()) {
            // Full strength along the car's own down: with gravity (0, 10), an upside-down car
            // gets (0, -10) and is pressed against the top of the loop.
            physics().setGravity(rotated({0, gravity.length()}, car.getChassis().rotation()));
            return;
        }
        tick.timer.cancel();
        physics().setGravity(gravity);
        car.speedUp(0);
        // A wrecked car or one in the goal keeps the damping its ending gave it, and stays out of
        // the player's control.
        if (!car.isDead && !car.isInGoal) handBack(car);
    }

    /// Only a finger whose lift will reach the level may switch the power on: none on a button, none under a popup.
    static void handBack(car::PhysicsCar& car) {
        car.resetCarDamping();
        car.setControllable(true);
        if (physics().isRunning() && TouchRecordMgr().getTargetTouchCount(nullptr) > 0) car.setPower(true);
    }

    const double delta_;
};

}  // namespace

std::vector<ActionKind> carActions() {
    return {kind<Bounce>("bounce"), kind<Speed>("speed"), kind<SpeedUp>("speed_up")};
}

}  // namespace tolvo::track
