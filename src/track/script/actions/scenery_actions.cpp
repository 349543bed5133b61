/*
 * Turns scripted scenery commands into changes to the camera, cloud and dark layers, weather,
 * dust, fountains and water. Each class reads its properties once in its constructor, and its
 * start() acts on the context whenever the script executes it, doing nothing when a handle it
 * needs is empty. Weather, dust, darkness and fountains are made on first use and stored in the
 * run's shared state, so later actions steer the same object. They also go through keepForRun(),
 * which removes them when the run ends.
 */
#include "car/physics/physics_car.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/display_ext.h"
#include "track/script/action_manager.h"
#include "track/weather/dust.h"
#include "track/weather/fountain.h"
#include "track/weather/rain.h"
#include "track/weather/snow.h"
#include "track/weather/water.h"

namespace tolvo::track {
namespace {

/// An axis that the script leaves out is freed.
class CameraLock : public LevelAction {
public:
    explicit CameraLock(const ActionSetup& setup)
        : LevelAction(setup),
          locksX_(setup.properties.flag("lockx", false)),
          locksY_(setup.properties.flag("locky", false)) {
        // Reading the property is what declares it: "layer" leaves the unread ones and so stays
        // out of the extension values. A text over 100,000 bytes throws.
        setup.properties.text("layer", {0, 100'000}, "");
    }

private:
    void start() override {
        if (!ctx().camera) return;
        ctx().camera->lockX(locksX_);
        ctx().camera->lockY(locksY_);
    }

    const bool locksX_;
    const bool locksY_;
};

/// Fades a layer in, or with `hide` out. The latest fade of a layer wins.
class Fade : public LevelAction {
public:
    explicit Fade(const ActionSetup& setup) : LevelAction(setup), hides_(setup.properties.flag("hide", false)) {}

protected:
    void fade(DisplayObject& layer, double ms) const {
        // A hidden layer would not show its alpha rising, so it becomes visible before the tween.
        // When hiding, visibility goes only on completion, or the layer would vanish at once.
        if (!hides_) layer.isVisible = true;
        // Otherwise an older fade could go on pulling alpha towards its own end, and its
        // completion could hide a layer that is just being shown.
        ctx().transMgr.cancel(layer);
        ctx().transMgr.add(layer, {.time = ms, .alpha = hides_ ? 0 : 1, .onComplete = [&layer, shows = !hides_] {
                                       layer.isVisible = shows;
                                   }});
    }

private:
    const bool hides_;
};

class Cloud : public Fade {
public:
    using Fade::Fade;

private:
    static constexpr double kFadeMs = 150;

    void start() override {
        if (ctx().cloud1) fade(*ctx().cloud1, kFadeMs);
    }
};

class Dark : public Fade {
public:
    using Fade::Fade;

private:
    static constexpr double kFadeMs = 500;

    void start() override {
        if (!ctx().view) return;
        Handle<DisplayObject>& darkness = run().darkness;
        if (!darkness) {
            // Starting at alpha 0 lets the first fade rise from full transparency. The handle
            // lives in the run, so one action can darken the view and another can clear it.
            darkness = run().keepForRun(display::addFullScreenBackground(*ctx().view, image("/scene/game/black.png")));
            darkness->setAlpha(0);
        }
        fade(*darkness, kFadeMs);
    }
};

/// Its first execution also stops every other weather.
class SetWeather : public LevelAction {
public:
    explicit SetWeather(const ActionSetup& setup)
        : LevelAction(setup),
          name_(setup.properties.text("name", {}, "")),
          plays_(setup.properties.flag("play", false)) {}

private:
    // Runs once for each action, just before its first start(). The loop pauses the action's own
    // weather too, and start() then resumes it if `play` is set. With rain playing, a first "snow"
    // action with play=true pauses both and resumes only snow.
    void init() override {
        if (!name_.empty() && !run().weather.contains(name_)) run().weather.emplace(name_, run().keepForRun(make()));
        for (const auto& [name, weather] : run().weather) weather->pause();
    }

    // An unknown name throws when the action first executes, not when the script is parsed.
    Weather& make() const {
        if (name_ == "rain") return stage().add<Rain>();
        if (name_ == "snow") return stage().add<Snow>();
        throwError("weather name {} not exist!", name_);
    }

    void start() override {
        const auto found = run().weather.find(name_);
        // An empty name is never added to the map, so such an action ends here, having only paused
        // the weather in init().
        if (found == run().weather.end()) return;
        if (plays_) {
            found->second->resume();
        } else {
            found->second->pause();
        }
    }

    const std::string name_;
    const bool plays_;
};

class DesertDust : public LevelAction {
public:
    // The fraction is dropped before the comparison, so enable=0.5 passes the limit and counts as
    // 0.
    explicit DesertDust(const ActionSetup& setup)
        : LevelAction(setup), isEnabled_(setup.properties.integer("enable", {0, 1}, 0) == 1) {}

private:
    void start() override {
        if (!playerCar() || !ctx().grounds) return;
        if (!run().dust) run().dust = run().keepForRun(ctx().grounds->add<Dust>(*playerCar()));
        if (isEnabled_) {
            run().dust->start();
        } else {
            run().dust->stop();
        }
    }

    const bool isEnabled_;
};

class PlayFountain : public LevelAction {
public:
    explicit PlayFountain(const ActionSetup& setup)
        : LevelAction(setup), plays_(setup.properties.flag("play", false)) {}

private:
    void start() override {
        DisplayObject* source = target();
        if (!source) return;
        // Keyed by the source object, so several actions on one source share a fountain. The
        // reference stays valid because map entries do not move.
        Handle<Fountain>& fountain = run().stateOf(*source).fountain;
        if (!fountain) {
            fountain = run().keepForRun(source->parent()->add<Fountain>(*source));
            // Raises the fountain by half the source's scaled height: a source at y 200, 80 high
            // with a y scale of 1.5, puts it at 200 - 60 = 140.
            fountain->setPosition(source->position() - Vec2{0, scaledSize(*source).height / 2});
        }
        fountain->stopped = !plays_;
    }

    const bool plays_;
};

/// The water stands still when the run ends, and stays: the target has become one of its tiles.
class Flood : public LevelAction {
public:
    explicit Flood(const ActionSetup& setup)
        : LevelAction(setup),
          options_{.amount = setup.properties.integer("amount", {}, 0),
                   .gravity = setup.properties.number("gravity", {}, kDefaultGravity),
                   .dir = setup.properties.integer("dir", {-1, 1}, 1)} {}

private:
    static constexpr double kDefaultGravity = 0.5;
    /// Just over the car, which is the lowest of the grounds.
    static constexpr int kPlaceInGrounds = 1;

    void start() override {
        if (!target() || !playerCar() || !ctx().grounds) return;
        // Marks the target before any water is made, so another flood of the same target, even
        // from a different action, returns here.
        if (std::exchange(run().stateOf(*target()).isWater, true)) return;
        // Not passed to keepForRun() like the other scenery, since removing the water would take
        // away the target, by then one of its tiles.
        Water& water = ctx().grounds->add<Water>(*target(), options_);
        ctx().grounds->insert(kPlaceInGrounds, water);
        water.flow(*this, *playerCar());
    }

    const WaterOptions options_;
};

}  // namespace

std::vector<ActionKind> sceneryActions() {
    return {
        kind<CameraLock>("camera"),
        kind<Cloud>("cloud"),
        kind<Dark>("dark"),
        kind<SetWeather>("weather"),
        kind<DesertDust>("desert_dust"),
        kind<PlayFountain>("fountain"),
        kind<Flood>("water"),
    };
}

}  // namespace tolvo::track
