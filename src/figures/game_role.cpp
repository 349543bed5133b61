/*
 * Connects a figure's animation events to the game that hosts it. `newRole` adds the role to a
 * parent, the role's constructor loads and starts the figure, and from then on `playAnim` hooks
 * `handle` into each animation it plays. `handle` chooses the effect by the event's name and
 * passes on what it does not know.
 */
#include "figures/game_role.h"

#include "engine/core/random.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/text/string_ext.h"
#include "ui/sound/sound_list.h"

namespace tolvo::figures {

AnimatedRole::AnimatedRole(GameContext& context, const std::string& figurePath)
    : RoleExtension(*this, context), spineInfo_(createdSpineObject(*this, figurePath)) {
    isVisible = false;
    spine().mixAll();
}

void AnimatedRole::playAnim(std::string_view animation, PlayOptions options) {
    // The caller's listener is moved into the capture before `options.onEvent` is overwritten, so
    // it is not lost. Once the role is gone, the handle is empty and neither listener runs.
    options.onEvent = [role = Handle(this), others = std::move(options.onEvent)](int track,
                                                                                 const SkeletonEvent& event) {
        if (role && !role->handle(event) && others) others(track, event);
    };
    animation_player::play(spine(), animation, std::move(options));
}

bool AnimatedRole::handle(const SkeletonEvent& event) {
    constexpr std::string_view kAudio = "audio_";
    if (event.name.starts_with(kAudio)) {
        playOneOf(std::string_view(event.name).substr(kAudio.size()));
    } else if (event.name == "action_show" || event.name == "action_hide") {
        isVisible = event.name == "action_show";
    } else if (event.name == "action_fade_in" || event.name == "action_fade_out") {
        fadeTo(event.name == "action_fade_in" ? 1 : 0, event.intValue);
    } else {
        return false;
    }
    return true;
}

void AnimatedRole::playOneOf(std::string_view sounds) const {
    const std::vector<std::string> names = string_ext::fastSplit(sounds, "|");
    if (!ctx || names.empty()) return;
    // The event "audio_hit|miss" arrives here as "hit|miss". If 1 is drawn, "miss" is picked, and
    // a context named "farm" makes it "farm_miss".
    const std::string& picked = names[rng().integer(0, static_cast<int>(names.size()) - 1)];
    // An Error from the sound loader ends here as a log line, so a missing sound does not break
    // off the handling of the event.
    try {
        ui::soundLoader().play(ctx->name.empty() ? picked : ctx->name + "_" + picked);
    } catch (const Error& missing) {
        Log().error(missing.what());
    }
}

void AnimatedRole::fadeTo(double alpha, double ms) {
    if (ctx) ctx->transMgr.add(*this, {.time = ms, .alpha = alpha});
}

AnimatedRole& newRole(GameContext& ctx, Group& parent, const std::string& figurePath, double scale) {
    AnimatedRole& role = parent.add<AnimatedRole>(ctx, figurePath);
    role.scale(scale);
    role.spine().translate(-getWorldPos(role));
    return role;
}

FigureLoad createdSpineObject(Group& roleGroup, const std::string& figurePath) {
    FigureLoad load = load_spine::create(roleGroup, figurePath);
    load.creator->start();
    return load;
}

void addToLevel(const DisplayObject& levelSprite, DisplayObject& role) {
    Group& layer = *Handle(levelSprite.parent());
    layer.insert(layer.indexOf(levelSprite).value(), role);
    role.setPosition(levelSprite.position());
}

}  // namespace tolvo::figures
