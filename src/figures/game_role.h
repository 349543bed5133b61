#pragma once

#include "figures/animation_player.h"
#include "figures/load_spine.h"
#include "figures/role_extension.h"

namespace tolvo::figures {

/// A running figure that belongs to a game, made by `newRole`. It turns the figure's events into sounds and
/// changes of visibility, as docs/skeletons.md lists them.
class AnimatedRole : public Group, public RoleExtension {
public:
    AnimatedRole(GameContext& context, const std::string& figurePath);

    SkeletonFigure& spine() const { return *spineInfo_.role; }
    /// Stop it while the role cannot be seen, and start it again.
    FigureFactory& creator() const { return *spineInfo_.creator; }

    /// `options.onEvent` hears the events that the role does not handle itself.
    void playAnim(std::string_view animation, PlayOptions options = {});
    void resetAnim(int track = 0) const { animation_player::reset(spine(), track); }

private:
    /// Whether the event was the role's own.
    bool handle(const SkeletonEvent& event);
    void playOneOf(std::string_view sounds) const;
    void fadeTo(double alpha, double ms);

    FigureLoad spineInfo_;
};

/// An invisible role at its parent's origin. Its figure is moved back by where its centre lies on screen, so at
/// scale 1 and in a parent at the screen's origin it is centred on the role.
AnimatedRole& newRole(GameContext& ctx, Group& parent, const std::string& figurePath, double scale);

/// Loads a figure into `roleGroup` and starts it.
FigureLoad createdSpineObject(Group& roleGroup, const std::string& figurePath);

/// Puts the role where a level's sprite is, just beneath it.
void addToLevel(const DisplayObject& levelSprite, DisplayObject& role);

}  // namespace tolvo::figures
