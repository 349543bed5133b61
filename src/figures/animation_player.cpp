/*
 * Starts a named animation on one of a figure's tracks, or stops it, by passing each step on to
 * the figure.
 */
#include "figures/animation_player.h"

namespace tolvo::figures::animation_player {

TrackEntry& play(SkeletonFigure& figure, std::string_view name, PlayOptions options) {
    TrackEntry& entry =
        figure.setAnimationByName(options.trackIndex, name, options.loops, std::move(options.onComplete));
    // The speed belongs to this one entry, not to the figure.
    entry.timeScale = options.timeScale;
    figure.addSpineEventListener(std::move(options.onEvent));
    return entry;
}

void reset(SkeletonFigure& figure, int track) {
    clearTrack(figure, track);
    setToSetupPose(figure);
}

}  // namespace tolvo::figures::animation_player
