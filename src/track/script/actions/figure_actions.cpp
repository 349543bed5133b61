/*
 * The action that plays skeletal animations in place of a level object's picture. The first one
 * initialised on a target builds the figure and keeps it in the run's state for that target, and
 * later ones find it there. Starting an action then changes one animation track of the shared
 * figure. A frame listener owned by the figure keeps it on its object, if asked to, and halts the
 * animation while it cannot be seen.
 */
#include "engine/time/clock.h"
#include "figures/game_role.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/helpers/numbers.h"
#include "track/script/action_manager.h"

namespace tolvo::track {
namespace {

using figures::AnimatedRole;

// Run on each frame, hence the isStarted test, which keeps a running animation from being started
// again. Hidden, fully transparent and off-screen figures are stopped.
void animateWhileSeen(AnimatedRole& role) {
    if (role.isVisible && role.alpha() > 0 && role.contentBounds().intersects(SCREEN_BOUNDS())) {
        if (!role.creator().isStarted()) role.creator().start();
    } else {
        role.creator().stop();
    }
}

// Visibility is not copied, since makeRole hides the leader and the figure would vanish with it.
void follow(AnimatedRole& role, const DisplayObject& leader) {
    role.setPosition(leader.position());
    role.setScale(leader.scales());
    role.setAlpha(leader.alpha());
}

/// Plays the target's figure. The first of these on a target makes the figure, which takes its picture's place.
class Spine : public LevelAction {
public:
    explicit Spine(const ActionSetup& setup)
        : LevelAction(setup),
          name_(setup.properties.text("name", {})),
          play_(setup.properties.text("play", {}, "")),
          after_(setup.properties.text("after", {}, "")),
          track_(setup.properties.integer("track", {}, 0)),
          loops_(setup.properties.flag("loops", true)),
          follows_(setup.properties.flag("follow", false)) {}

private:
    void init() override {
        if (!target()) return;
        // A reference into the run's state, so the assignment below is seen by the other actions
        // on this target. The name and follow settings of those later actions therefore have no
        // effect.
        Handle<AnimatedRole>& shared = run().stateOf(*target()).role;
        if (!shared) shared = makeRole(*target());
        role_ = shared;
    }

    AnimatedRole& makeRole(DisplayObject& object) const {
        // The figure is made for the bare size, and the mirroring is put back by sign below:
        // scales of (-0.5, 0.5) pass 0.5 here and then scale by (-1, 1).
        AnimatedRole& role = run().keepForRun(figures::newRole(ctx(), stage(), name_, std::abs(object.xScale())));
        role.isVisible = true;
        role.spine().setPosition({});
        role.scale(sign(object.xScale()), sign(object.yScale()));
        // Measured before addToLevel gives the figure its place, and taken off afterwards.
        const Vec2 center = getWorldPos(role);
        figures::addToLevel(object, role);
        role.translate(-center);
        object.isVisible = false;

        // The handle is null when the figure is not to follow, and becomes null when the object
        // goes, after which the figure stays where it was. Following comes first, so that the
        // visibility test sees this frame's position and alpha.
        gameClock().enterFrame.listen(role, [&role, leader = Handle(follows_ ? &object : nullptr)] {
            if (leader) follow(role, *leader);
            animateWhileSeen(role);
        });
        return role;
    }

    void start() override {
        if (!role_) return;
        if (play_.empty()) {
            // An action without an animation name clears its track. One whose animation is already
            // playing leaves it alone, so a repeated trigger does not jump back to the beginning.
            role_->spine().clearTrack(track_);
        } else if (role_->spine().getCurrentAnimationName(track_) != play_) {
            play();
        }
    }

    void play() const {
        // The loop setting belongs to the last animation of the chain: to play_ when it stands
        // alone, otherwise to after_, which begins when play_ completes.
        const figures::PlayOptions last{.loops = loops_, .trackIndex = track_};
        if (after_.empty()) {
            role_->playAnim(play_, last);
        } else {
            role_->playAnim(play_, {.trackIndex = track_,
                                    .onComplete = [role = role_, next = after_, last] { role->playAnim(next, last); }});
        }
    }

    const std::string name_;
    const std::string play_;
    const std::string after_;
    const int track_;
    const bool loops_;
    const bool follows_;
    Handle<AnimatedRole> role_;
};

}  // namespace

std::vector<ActionKind> figureActions() {
    return {kind<Spine>("spine")};
}

}  // namespace tolvo::track
