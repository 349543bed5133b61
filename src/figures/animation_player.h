#pragma once

#include "figures/skeleton_figure.h"

namespace tolvo::figures {

struct PlayOptions {
    bool loops = false;
    int trackIndex = 0;
    double timeScale = 1;
    /// At the end of every pass.
    Callback onComplete;
    /// Takes over the events of all the figure's tracks.
    SkeletonEventListener onEvent;
};

namespace animation_player {

/// Throws for an animation that the figure lacks.
TrackEntry& play(SkeletonFigure& figure, std::string_view name, PlayOptions options = {});
/// Clears the track and goes back to the setup pose.
void reset(SkeletonFigure& figure, int track = 0);

inline void clearTrack(SkeletonFigure& figure, int track = 0) {
    figure.clearTrack(track);
}

inline void setToSetupPose(SkeletonFigure& figure) {
    figure.setToSetupPose();
}

}  // namespace animation_player
}  // namespace tolvo::figures
