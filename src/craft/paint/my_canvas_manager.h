#pragma once

#include <optional>

#include "craft/paint/canvas.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::craft {

/// The canvas manager of the cutting screens, whose strokes are fed by whoever holds the finger (the scissor):
/// they never take or release a focus. It records where the last stamp went on the screen, so that the scissor
/// can come back beside the track.
///
/// A fed stroke sees only moves, and goes on until the feeder ends it: a track that pauses, or whose finger is lifted
/// and comes back, joins on where it stopped. Only its sound stops, once no move has come for `kQuietMs`.
class MyCanvasManager : public CanvasManager {
public:
    static constexpr double kQuietMs = 150;

    using CanvasManager::CanvasManager;

    /// The screen point of the last stamp; none before the first.
    std::optional<Vec2> recordPos;

    void addTouchListener() { createTouchEvent(); }
    void removeTouchListener() { removeTouchEvent(); }

    Shape& onBrushTranslate(Shape& stamp, Vec2 onScreen) override;
    bool touch(PaintLayer& layer, const TouchEvent& event) override;

protected:
    bool takesFocus() const override { return false; }

private:
    TimerManager timers_{*this};
    Timer quiet_;
};

}  // namespace tolvo::craft
