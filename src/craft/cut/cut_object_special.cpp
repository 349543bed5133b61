#include "craft/cut/cut_object_special.h"

#include <cmath>

#include "craft/scissor.h"
#include "engine/input/touches.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"

namespace tolvo::craft {

CutObjectSpecial::CutObjectSpecial(CraftHost& host, CutObjectInfo info) : CutObject(host, std::move(info)) {
    // The host's shadow of a manual piece goes as the piece is done, before anyone hears of it.
    info_.onComplete = [this, done = std::move(info_.onComplete)](CutObject& piece, CutImage& image) {
        if (manualShadow) manualShadow->removeSelf();
        manualShadow = {};
        if (done) done(piece, image);
    };
}

void CutObjectSpecial::build() {
    CutObject::build();
    // The drag dot walks the outline unseen: the child holds the handle.
    if (Scissor* dot = tiedDragDot()) dot->setAlpha(0);
}

void CutObjectSpecial::addTouchReceiver() {
    const ScissorClass& makeScissor = info_.scissor ? info_.scissor : Scissor::classOf<>();
    Scissor& handle = makeScissor(*this, host_);
    handle.name = "scissor handle";
    handle.isVisible = false;
    if (Scissor* dot = tiedDragDot()) handle.setPosition(dot->position());
    tiedTouchDot_ = handle;
    TouchManager().registerObject(handle, *this, [this](const FocusedTouch& event) { return onHandleTouch(event); });
}

void CutObjectSpecial::startToCut() {
    CutObject::startToCut();
    if (Scissor* handle = tiedTouchDot()) {
        handle->isVisible = true;
        handle->start();
    }
}

Vec2 CutObjectSpecial::dotOnScreen() const {
    const Scissor* dot = tiedDragDot();
    return dot ? dot->localToContent() : localToContent();
}

bool CutObjectSpecial::onHandleTouch(const FocusedTouch& event) {
    Scissor* handle = tiedTouchDot();
    if (!handle || hasFinished_) return false;
    switch (event.phase) {
        case TouchPhase::Began:
            if (finger_ != kNoFinger || !event.isFinger()) return true;
            finger_ = event.id;
            lastTouch_ = event.position;
            onDot(TouchPhase::Began, dotOnScreen());
            handle->startDrag();
            TouchManager().setFocus(*handle, event.id);
            return true;
        case TouchPhase::Moved: {
            if (event.id != finger_) return false;
            if (isFocus_) {
                const Vec2 step = event.position - lastTouch_.value_or(event.position);
                handle->setPosition(contentToLocal(handle->localToContent() + step));
                handle->cut();
            } else {
                handle->pauseCut();
            }
            lastTouch_ = event.position;
            // The dot follows the handle itself: its first move after the handle is taken up runs from the dot to
            // the handle, so a handle put back beside the dot leads it on from there, and back onto the line.
            onDot(TouchPhase::Moved, handle->localToContent());
            if (isFocus_ && !hasFinished_) drawTrack(TouchPhase::Moved, handle->localToContent(), event.id);
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (event.id != finger_) return false;
            finger_ = kNoFinger;
            lastTouch_.reset();
            // The handle comes back beside the dot, where the child can take it up again.
            handle->setPosition(contentToLocal(handleHome()));
            handle->pauseCut();
            onDot(TouchPhase::Ended, handle->localToContent());
            // The track hears only moves: it joins on from where it stopped when the handle moves again.
            if (trackManager) trackManager->stopStrokeSound();
            TouchManager().unsetFocus(event.id);
            return true;
        }
    }
    return true;
}

Vec2 CutObjectSpecial::handleHome() const {
    const Vec2 dot = dotOnScreen();
    const std::optional<Vec2> stamp = trackManager ? trackManager->recordPos : std::nullopt;
    if (!stamp || *stamp == dot) return dot;
    const Vec2 towards = *stamp - dot;
    return dot + towards * (kBackBeside / towards.length());
}

void CutObjectSpecial::onDot(TouchPhase phase, Vec2 onScreen) {
    Scissor* dot = tiedDragDot();
    if (!dot || dot->stopReceiveTouchEvent) return;
    if (!firstPos_) {
        if (tiedThickEdge) tiedThickEdge->isVisible = true;
        firstPos_ = dot->localToContent();
    }
    switch (phase) {
        case TouchPhase::Began:
            isFocus_ = true;
            walk_.prevP = dot->position();
            break;
        case TouchPhase::Moved: {
            if (!isFocus_) break;
            const double away = distance(dot->position(), walk_.prevP.value_or(dot->position()));
            // The walk is in the piece's frame, which the sheet shows at its own scale.
            if (follow(onScreen, kStrayDistance / std::abs(getWorldScale(*this).x)) == Step::Strayed) {
                debugLine(fmt::format("Ooooout ---------> {}", away));
                isFocus_ = false;
            }
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!isFocus_) break;
            isFocus_ = false;
            walk_.prevDelta = 0;
            break;
    }
}

void CutObjectSpecial::drawTrack(TouchPhase phase, Vec2 onScreen, TouchId finger) {
    if (!trackManager || !tiedEdgeCanvas) return;
    trackManager->touch(*tiedEdgeCanvas, {.phase = phase, .id = finger, .position = onScreen, .start = onScreen});
}

bool CutObjectSpecial::checkFinished() {
    const int n = walk_.outlinePoints.size();
    if (walk_.idx != n - 1 && walk_.idx != 1 - n) return false;
    hasFinished_ = true;
    isFocus_ = false;
    stopTouches();
    if (Scissor* handle = tiedTouchDot()) {
        handle->stopReceiveTouchEvent = true;
        touches().releaseFocus(*handle);
    }
    finger_ = kNoFinger;
    // The track closes on towards where the dot set out, and then the stroke and its sound end.
    if (firstPos_) drawTrack(TouchPhase::Moved, *firstPos_, kNoFinger);
    if (trackManager && tiedEdgeCanvas) trackManager->endStroke(*tiedEdgeCanvas);
    timerHelper.setTimeout(kFinishDelay, [this] {
        if (Scissor* handle = tiedTouchDot()) {
            TouchManager().unregister(*handle, *this);
            handle->clear();
        }
        tiedTouchDot_ = {};
        complete();
    });
    return true;
}

CutImage& CutObjectSpecial::createCutImage() {
    if (tiedEdgeView) tiedEdgeView->isVisible = false;
    if (tiedThickEdge) tiedThickEdge->isVisible = false;
    CutImage& image = stage().add<CutImage>();
    image.name = info_.uniqueName;
    image.setPosition(localToContent());
    keepCutImage(image);
    return image;
}

}  // namespace tolvo::craft
