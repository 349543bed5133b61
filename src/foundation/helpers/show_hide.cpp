/*
 * Shows and hides objects by tweens and brings up a list of new objects in steps. Both slides go
 * through runSlide, which keeps the last direction on the object itself, so callers share it
 * whichever registry they use. Nothing here clears it when a tween ends.
 */
#include "foundation/helpers/show_hide.h"

namespace tolvo {
namespace {

constexpr double kLoadGapMs = 100;
constexpr double kLoadFadeMs = 200;

enum class Direction { In, Out };

// Empty until the first slide, so that one runs whichever way it goes.
struct LastSlide : Owner {
    std::optional<Direction> direction;
};

bool runSlide(DisplayObject& object, Direction direction, Slide slide) {
    // Stores the new direction and compares the old one in a single step. A repeat ends here, so
    // its callbacks are dropped and a tween already running is left alone.
    if (std::exchange(object.attachOnce<LastSlide>().direction, direction) == direction) return false;

    Tween tween{.delay = slide.delay,
                .time = slide.time,
                .easing = slide.easing,
                .x = slide.x,
                .y = slide.y,
                .xScale = slide.xScale,
                .yScale = slide.yScale,
                .alpha = slide.alpha,
                .onStart = std::move(slide.onStart),
                .onComplete = std::move(slide.onComplete)};
    if (slide.transMgr) {
        // Cancelling comes first, or it would take the new tween too.
        slide.transMgr->cancel(object);
        slide.transMgr->add(object, std::move(tween));
    } else {
        tweens().cancel(object);
        tweens().to(object, std::move(tween));
    }
    return true;
}

}  // namespace

bool objectTransIn(DisplayObject& object, Slide slide) {
    return runSlide(object, Direction::In, std::move(slide));
}

bool objectTransOut(DisplayObject& object, Slide slide) {
    return runSlide(object, Direction::Out, std::move(slide));
}

void delayLoad(TimerManager& timerMgr, TransitionManager& transMgr, std::vector<ObjectMaker> makers) {
    if (makers.empty()) return;
    // Read before `makers` is moved into the lambda.
    const int later = static_cast<int>(makers.size()) - 1;
    const auto bringUp = [&transMgr, makers = std::move(makers)](int index) {
        DisplayObject& object = makers[index]();
        object.setAlpha(0);
        transMgr.add(object, {.time = kLoadFadeMs, .alpha = 1});
    };
    bringUp(0);
    if (later == 0) return;
    // The timer holds its own copy of the makers but only a reference to transMgr, which must
    // outlive it. A fade takes twice the gap, so neighbouring fades overlap.
    timerMgr.setInterval(
        transMgr, kLoadGapMs, [bringUp](const TimerEvent& event) { bringUp(event.count); }, later);
}

}  // namespace tolvo
