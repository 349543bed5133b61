/*
 * Actions that count stars and decide how a run ends. The endings share two flags on the car,
 * isDead and isInGoal: each tests both and sets one before it does anything else to the car, which
 * shuts out those that follow. They then brake the car, pause the outcome and report to it, the
 * goal only after the car has come to a stop. Stars do not look at the flags.
 */
#include "car/physics/physics_car.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "track/script/action_manager.h"

namespace tolvo::track {
namespace {

class Star : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    static constexpr double kFlightMs = 300;
    static constexpr double kTickMs = 17;
    static constexpr double kEndScale = 0.01;

    void start() override {
        if (!playerCar() || !ctx().outcome) return;
        // Counted before the target is checked, so a star without a picture counts as well.
        ++ctx().starCount;
        if (!target()) return;
        ctx().transMgr.add(*target(), {.time = kFlightMs, .xScale = kEndScale, .yScale = kEndScale, .alpha = 0});
        // 300 / 17 is cut to 17 ticks. A count of 17 gives a share of 289 / 300, about 0.96, so
        // the star ends close to the car without overshooting.
        ctx().timerMgr.setInterval(
            *target(), kFrameMs, [this](const TimerEvent& tick) { glide(tick.count * kTickMs / kFlightMs); },
            static_cast<int>(kFlightMs / kTickMs));
    }

    void glide(double share) const {
        // Moves on from where the star is now, towards where the car is now, so it follows a
        // moving car and closes in faster as the share grows.
        if (playerCar()) target()->setPosition(lerp(target()->position(), playerCar()->getBody().position(), share));
    }
};

/// Ends the car's run. Of all these, only the first to come does anything.
class Ending : public LevelAction {
public:
    using LevelAction::LevelAction;

protected:
    static constexpr double kWreckDamping = 8;

    bool isCarRacing() const { return playerCar() && !playerCar()->isDead && !playerCar()->isInGoal; }

    /// The power is cut here because the level will not hear the driving finger lift.
    void brake(double wheelDamping) const {
        playerCar()->setCarDamping(wheelDamping);
        playerCar()->setPower(false);
        ctx().sndMgr->carMoveStop();
    }
};

class Stop : public Ending {
public:
    using Ending::Ending;

private:
    static constexpr double kGoalDamping = 60;

    void start() override {
        if (!isCarRacing() || !ctx().outcome) return;
        // Set before the car is stopped, so nothing it touches while it rolls out can wreck it.
        playerCar()->isInGoal = true;
        brake(kGoalDamping);
        ctx().outcome->pause();
        // Called back later, when the run may have gone; the handle then drops the verdict.
        playerCar()->stop(target(), [self = Handle(this)] {
            if (self) self->judge();
        });
    }

    void judge() const {
        // Read after the stop, so stars taken while rolling out still count.
        if (ctx().starCount < kStarsToFinish) {
            ctx().outcome->fail();
        } else {
            ctx().outcome->finish(ctx().starCount);
        }
    }
};

enum class Blast { FailsLevel, OnlyWrecks };

class Bomb : public Ending {
public:
    Bomb(const ActionSetup& setup, Blast blast) : Ending(setup), failsLevel_(blast == Blast::FailsLevel) {}

private:
    void start() override {
        // Done even when no car is racing, so a spent bomb blocks nothing.
        if (Body* body = targetBody()) body->setSensor(true);
        // The kind that only wrecks does not need an outcome and works without one.
        if (!isCarRacing() || (failsLevel_ && !ctx().outcome)) return;
        playerCar()->isDead = true;
        brake(kWreckDamping);
        playerCar()->broken();
        // The wreck's later contacts are not passed on any more.
        playerCar()->clearCollisionCallBack();
        if (!failsLevel_) return;
        ctx().outcome->pause();
        ctx().outcome->fail();
    }

    const bool failsLevel_;
};

class Dead : public Ending {
public:
    using Ending::Ending;

private:
    // Unlike a bomb, this leaves the car whole: it is halted on the spot, and the physics world is
    // paused before the failure is reported.
    void start() override {
        if (!isCarRacing() || !ctx().outcome) return;
        playerCar()->isDead = true;
        brake(kWreckDamping);
        playerCar()->setLinearSpeed({});
        ctx().outcome->pause();
        physics().pause();
        ctx().outcome->fail();
    }
};

}  // namespace

std::vector<ActionKind> outcomeActions() {
    return {
        kind<Star>("star"),
        kind<Stop>("stop"),
        kind<Bomb, Blast::FailsLevel>("bomb"),
        kind<Bomb, Blast::OnlyWrecks>("bomb2"),
        kind<Dead>("dead"),
    };
}

}  // namespace tolvo::track
