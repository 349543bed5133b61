/*
 * Drags pieces with one listener for each registration, which keeps its own drag state and shares
 * the count and the list of places. A press dims the other outlines and blinks the right one,
 * moves carry the piece, and the drop either snaps it to its place or slides it to the bottom. The
 * count falls when a snap has finished, not at the drop, and the last snap to finish reports that
 * all are fitted.
 */
#include "craft/touch.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/touch/touch_record.h"
#include "ui/animation/animation.h"

namespace tolvo::craft {
namespace {

constexpr double kDimmedAlpha = 0.1;
constexpr double kRestingAlpha = 0.8;
constexpr double kBlinkTime = 800;

}  // namespace

void FitTouch::moveTouch(DisplayObject& piece, DisplayObject& place, std::function<void(DisplayObject&)> onFitted,
                         std::function<void()> onAllFitted) {
    ++count_;
    places_.emplace_back(place);
    struct Drag {
        Vec2 last;
        bool moved = false;
        bool fitted = false;
    };
    auto drag = std::make_shared<Drag>();
    TouchRecordMgr().addTableListener(
        piece, *this,
        [this, &piece, target = Handle<DisplayObject>(place), drag, onFitted = std::move(onFitted),
         onAllFitted = std::move(onAllFitted)](const TouchEvent& event) {
            if (drag->fitted || !target) return true;
            const bool isHeld = touches().focusOf(event.id) == &piece;
            if (event.phase == TouchPhase::Began) {
                touches().setFocus(piece, event.id);
                drag->last = event.position;
                drag->moved = false;
                // Stops a slide from an earlier drop, which would otherwise pull the piece away
                // from the finger.
                host_.transMgr.cancel(piece);
                for (DisplayObject* other : outlines()) {
                    if (other != target.get()) other->setAlpha(kDimmedAlpha);
                }
                ui::animation::blink(*target, kBlinkTime, {}, &host_.transMgr);
                return true;
            }
            if (!isHeld) return true;
            if (event.phase == TouchPhase::Moved) {
                // Both points are converted before they are subtracted, so the piece keeps up with
                // the finger in a scaled parent: at scale 0.5, 10 units on screen become 20 here.
                piece.translate(piece.parent()->contentToLocal(event.position) -
                                piece.parent()->contentToLocal(drag->last));
                drag->last = event.position;
                if (!drag->moved) host_.sndMgr.dragPaper();
                drag->moved = true;
                return true;
            }
            // The blink has to end first, or it would go on changing the alpha set on the next
            // line.
            host_.transMgr.cancel(*target);
            for (DisplayObject* outline : outlines()) outline->setAlpha(kRestingAlpha);
            touches().releaseFocus(event.id);
            const Bounds placeBox = target->contentBounds();
            if (placeBox.contains(piece.contentBounds().center())) {
                const Vec2 to = piece.parent()->contentToLocal(placeBox.center());
                // Set before the snap starts, so that touches during its 200 ms are ignored and
                // the piece is counted once.
                drag->fitted = true;
                host_.transMgr.add(piece, {.time = kSnapTime,
                                           .x = to.x,
                                           .y = to.y,
                                           .onComplete = [this, &piece, target, onFitted, onAllFitted] {
                                               if (target) target->isVisible = false;
                                               piece.stopReceiveTouchEvent = true;
                                               --count_;
                                               // Runs before the count is tested, so a piece
                                               // registered in this callback keeps the fitting
                                               // open.
                                               if (onFitted) onFitted(piece);
                                               if (count_ == 0) {
                                                   host_.sndMgr.fitAll();
                                                   if (onAllFitted) onAllFitted();
                                               } else {
                                                   host_.sndMgr.fitOne();
                                               }
                                           }});
            } else {
                const Bounds box = piece.contentBounds();
                const Bounds visible{screen().L, screen().T, screen().R, screen().B};
                // The upper bound is raised to the lower one for a piece wider than the screen, as
                // std::clamp needs them in order. On a screen from 0 to 1000, a piece 300 wide
                // keeps its centre between 150 and 850, and one 1200 wide gets 600.
                const double shift =
                    std::clamp(box.center().x, visible.xMin + box.width() / 2,
                               std::max(visible.xMin + box.width() / 2, visible.xMax - box.width() / 2));
                // Shifts the position by the way its box's centre has to go, so the piece's origin
                // need not be at that centre.
                const Vec2 to = piece.parent()->contentToLocal({shift, visible.yMax - box.height() / 2}) -
                                piece.parent()->contentToLocal(box.center()) + piece.position();
                host_.transMgr.add(piece, {.time = kSnapTime, .x = to.x, .y = to.y});
            }
            return true;
        });
}

std::vector<DisplayObject*> FitTouch::outlines() const {
    std::vector<DisplayObject*> found;
    for (const Handle<DisplayObject>& outline : outlinesOfFigure.empty() ? places_ : outlinesOfFigure) {
        if (outline) found.push_back(outline.get());
    }
    return found;
}

}  // namespace tolvo::craft
