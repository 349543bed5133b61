/*
 * Actions that change the target itself: how its body moves, how it looks, whether it is there at
 * all. Two reach further, one to a joint of the loaded level and one to the game's listeners. A
 * target or body can have gone by the time an action starts, so it is looked up again then and its
 * absence means nothing is done. What a loaded level owns may be removed outright, while pieces of
 * a track must survive for build mode.
 */
#include "engine/display/shape.h"
#include "foundation/graphics/mod_color.h"
#include "level_doc/level_doc_loader.h"
#include "track/script/action_manager.h"
#include "track/script/actions/joint_action.h"

namespace tolvo::track {
namespace {

/// The loaded level that the object is a part of. A piece of a track has none.
level_doc::LevelDocLoader* levelOf(DisplayObject* object) {
    const level_doc::LevelObject* node = object ? level_doc::levelObjectOf(*object) : nullptr;
    return node ? node->loaderID.get() : nullptr;
}

class PhysicToDynamic : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    /// So that it starts from rest.
    void init() override { setType(BodyType::Static); }
    void start() override { setType(BodyType::Dynamic); }

    // The body is fetched anew on each call, and a target without one is left alone.
    void setType(BodyType type) const {
        if (Body* body = targetBody()) body->setType(type);
    }
};

class PhysicToStatic : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    void start() override {
        Body* body = targetBody();
        if (!body) return;
        // A joint action on the same target would go on driving it. Removing its anchor takes the
        // joint, and with it the listeners and timers that the joint owns.
        for (const Handle<JointAction>& joint : run().physicsJoints) {
            if (!joint->holds(*target())) continue;
            joint->removeSelf();
            break;
        }
        // Comes after the removal, so that no pending makeDynamic can undo it.
        body->setType(BodyType::Static);
    }
};

class Destroy : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    void start() override {
        if (levelOf(target())) {
            target()->removeSelf();
        } else if (target()) {
            // Build mode brings a track's pieces back.
            target()->isVisible = false;
            // With the body gone too, the hidden piece no longer holds up or touches the car.
            removeBody(*target());
        }
    }
};

/// Sets all of its properties, also those that the script leaves out.
class Prop : public LevelAction {
public:
    explicit Prop(const ActionSetup& setup)
        : LevelAction(setup),
          alpha_(setup.properties.number("alpha", {}, 1)),
          isVisible_(setup.properties.flag("visible", true)),
          isSensor_(setup.properties.flag("sensor", false)),
          color_(hexColor(setup.properties.text("color", {}, "#ffffffff"))),
          gravityScale_(setup.properties.number("gravityScale", {}, kKeepGravity)) {}

private:
    // Stands for "not given" and leaves the body's gravity scale as it is. The other properties
    // have real defaults, so leaving out alpha, for example, sets it to 1.
    static constexpr double kKeepGravity = 999;

    void start() override {
        if (!target()) return;
        target()->setAlpha(alpha_);
        target()->isVisible = isVisible_;
        // Other display objects have no fill, and ignore the colour.
        if (auto* shape = dynamic_cast<Shape*>(target())) shape->fillColor = color_;

        Body* body = targetBody();
        if (!body) return;
        body->setSensor(isSensor_);
        if (gravityScale_ != kKeepGravity) body->setGravityScale(gravityScale_);
    }

    const double alpha_;
    const bool isVisible_;
    const bool isSensor_;
    const Color color_;
    const double gravityScale_;
};

/// Blinks as a warning, and then lets the car fall through.
class Disappear : public LevelAction {
public:
    // Any phase other than "began" makes an action that does nothing when started.
    explicit Disappear(const ActionSetup& setup)
        : LevelAction(setup), isActive_(setup.properties.text("phase", {0, 10'000}, "began") == "began") {}

private:
    struct Blink {
        double waitMs = 0;
        double alpha = 0;
    };

    // Each wait is followed by a fade of kBlinkMs: dim at 600 ms, bright again at 900, dim at
    // 1500, and then the target gives way.
    static constexpr std::array<Blink, 3> kBlinks{{{500, 0.1}, {200, 1}, {500, 0.1}}};
    static constexpr double kBlinkMs = 100;

    void start() override {
        if (isActive_ && target()) blink(0);
    }

    // Each fade starts the next when it completes; an index of 3 means that all are done.
    void blink(std::size_t index) {
        if (index == kBlinks.size()) {
            target()->isVisible = false;
            // A sensor still notices contacts but holds nothing up, so the object can stay in
            // place.
            if (Body* body = targetBody()) body->setSensor(true);
            return;
        }
        ctx().transMgr.add(*target(), {.delay = kBlinks[index].waitMs,
                                       .time = kBlinkMs,
                                       .alpha = kBlinks[index].alpha,
                                       .onComplete = [this, index] { blink(index + 1); }});
    }

    const bool isActive_;
};

class RemoveJoint : public LevelAction {
public:
    // The level is looked up while the target surely exists. The joint can then be removed even
    // after the target has gone, and the handle turns null if the level goes first.
    explicit RemoveJoint(const ActionSetup& setup)
        : LevelAction(setup), name_(setup.properties.text("name", {})), level_(levelOf(&setup.target)) {}

private:
    void start() override {
        if (level_) level_->removeJoint(name_);
    }

    const std::string name_;
    const Handle<level_doc::LevelDocLoader> level_;
};

class EventDispatcher : public LevelAction {
public:
    explicit EventDispatcher(const ActionSetup& setup) : LevelAction(setup) {
        // Checked like the other properties, though the event does not carry it.
        setup.properties.text("id", {0, 10'000}, "");
        event_ = setup.properties.text("event", {-100, 100}, "");
    }

private:
    void start() override {
        // The extension is read here because create fills it in after the constructor. Listeners
        // may get a null target, since it is not checked first.
        if (ctx().game) ctx().game->emit(event_.empty() ? SIG_DEFAULT : event_, {target(), extension});
    }

    std::string event_;
};

}  // namespace

std::vector<ActionKind> objectActions() {
    return {
        kind<PhysicToDynamic>("physic_to_dynamic"),
        kind<PhysicToStatic>("physic_to_static"),
        kind<Destroy>("destroy"),
        kind<Prop>("prop"),
        kind<Disappear>("disappear"),
        kind<RemoveJoint>("remove_joint"),
        kind<EventDispatcher>("event_dispatcher"),
    };
}

}  // namespace tolvo::track
