/*
 * Turns a finger's samples into rows of soft discs on paint layers. `touch` starts, extends or
 * ends a stroke. Its samples live in the layer, so each layer has its own stroke, while brush and
 * sound belong to the manager and are shared. Stamps pass through `draw` and `onBrushTranslate`,
 * which places them by `currentCanvas`, so that handle must name the layer before anything is
 * drawn. They wait in the layer's canvas until `invalidate` renders them.
 */
#include "craft/paint/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/display/group.h"
#include "engine/input/touches.h"
#include "foundation/config/assets.h"
#include "foundation/effects/shader.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/touch/touch_record.h"
#include "ui/sound/sound_list.h"

namespace tolvo::craft {
namespace {

/// A finger must move further than this along x or y before a curve is drawn.
constexpr double kMoveThreshold = 4;
/// Stamps of a small brush lie 1 / 0.4 units apart, those of a large one a fifth of its diameter.
constexpr double kStampsPerUnit = 0.4;
constexpr double kSpacingOfDiameter = 0.2;
constexpr int kStepsOfAPoint = 10;
/// The eraser is this much of the base radius larger than the paint.
constexpr double kEraserGrowth = 0.3;
/// A small brush has a wider soft edge.
constexpr double kSmallBrush = 0.4;
constexpr double kSmallSoftness = 0.1;
constexpr double kSoftness = 0.05;

std::string brushImage(std::string_view name) {
    return image("/brushes/" + std::string(name) + ".png");
}

}  // namespace

DrawCue crayonCue() {
    return [] { return ui::soundLoader().playIfNotPlaying("cut_draw", {.loops = kLoopForever}); };
}

PaintLayer::PaintLayer(Size size) : Snapshot(size) {
    setCanvasMode(CanvasMode::Discard);
}

// The smaller of two counts wins, plus one. For 21 units, a diameter of 7.2 gives min(9, 15) + 1 =
// 10 stamps, and a diameter of 48 gives min(9, 3) + 1 = 4. The two spacings meet at a diameter of
// 12.5. A length of zero returns before the division.
int curveSteps(double length, double diameter) {
    const int byLength = static_cast<int>(std::ceil(length * kStampsPerUnit));
    if (byLength == 0) return kStepsOfAPoint;
    const int byDiameter = static_cast<int>(std::ceil(length / (kSpacingOfDiameter * diameter)));
    return std::min(byLength, byDiameter) + 1;
}

CanvasManager::CanvasManager(DrawCue drawCue) : imgPath(brushImage(kBrushCrayon)), drawCue_(std::move(drawCue)) {}

void CanvasManager::onEnd() {
    clear();
}

void CanvasManager::addCanvas(PaintLayer& layer) {
    layer.manager = *this;
    layer.getDirty = false;
    layer.setCanvasMode(CanvasMode::Discard);
    layer.stopReceiveTouchEvent = false;
    canvasList.emplace_back(layer);
}

void CanvasManager::removeCanvas(PaintLayer& layer) {
    const auto removed =
        std::erase_if(canvasList, [&](const Handle<PaintLayer>& kept) { return kept.get() == &layer; });
    // An unlisted layer may be in the middle of another manager's stroke, which must not be cut
    // off here.
    if (removed == 0) return;
    // A layer that is no longer listed takes no more strokes from this manager.
    stopStrokes(layer);
    // The layer may have been given to another manager since; that link has to stay.
    if (layer.manager == this) layer.manager.reset();
}

PaintLayer* CanvasManager::layerIn(const Group& parent) const {
    for (const Handle<PaintLayer>& layer : canvasList) {
        if (layer && layer->parent() == &parent) return layer.get();
    }
    return nullptr;
}

void CanvasManager::createTouchEvent() {
    for (const Handle<PaintLayer>& kept : canvasList) {
        PaintLayer* layer = kept.get();
        if (!layer) continue;
        // The old listener goes first, so that a second call does not leave a layer hearing every
        // touch twice.
        layer->touchListener_.disconnect();
        endStroke(*layer);
        layer->maxSteps = 30;
        layer->canDraw = true;
        layer->touchListener_ = TouchRecordMgr().addTableListener(
            *layer, *this, [this, layer](const TouchEvent& event) { return touch(*layer, event); });
    }
}

void CanvasManager::removeTouchEvent() {
    for (const Handle<PaintLayer>& layer : canvasList) {
        if (layer) stopStrokes(*layer);
    }
    stopStrokeSound();
}

void CanvasManager::stopStrokes(PaintLayer& layer) {
    layer.touchListener_.disconnect();
    // A finger in mid-stroke is let go, as a lift would, rather than held for a layer that no longer listens.
    if (takesFocus() && Touches::find()) touches().releaseFocus(layer);
    endStroke(layer);
}

Shape& CanvasManager::onDrawEvent(PaintLayer& layer, Vec2 onScreen) {
    currentCanvas = layer;
    layer.getDirty = true;
    return draw(layer, onScreen);
}

Shape& CanvasManager::draw(PaintLayer& layer, Vec2 onScreen) {
    const bool erasing = isEraser();
    // At a scale of 0.15 and a base radius of 24, the eraser's radius is (0.15 + 0.3) * 24 = 10.8,
    // against 3.6 for paint set to that scale.
    const double radius = erasing ? (brushSize.scale + kEraserGrowth) * brushSize.radius : brushRadius;
    Shape& stamp = shader::newCircle(layer.canvas(), {}, radius, brushSoftness);
    stamp.name = brushName;
    stamp.fillColor = erasing ? kWhite : Color{brushColor.r, brushColor.g, brushColor.b, 1};
    // With the default mode the source colour counts for nothing: what lies beneath is multiplied
    // by one minus the stamp's alpha, so the white never shows.
    if (erasing) stamp.blendMode = eraseMode;
    return onBrushTranslate(stamp, onScreen);
}

// Undoes the layer's place, scale and turn, in that order. With the centre at (100, 50), a scale
// of 2 and no turn, the screen point (120, 50) becomes (10, 0), to which `originalPoint` is added.
// Without a current layer the stamp stays where it was made.
Shape& CanvasManager::onBrushTranslate(Shape& stamp, Vec2 onScreen) {
    const PaintLayer* layer = currentCanvas.get();
    if (!layer) return stamp;
    const Vec2 centre = layer->contentBounds().center();
    const Vec2 scale = getWorldScale(*layer);
    const Vec2 local{(onScreen.x - centre.x) / scale.x, (onScreen.y - centre.y) / scale.y};
    stamp.setPosition(rotated(local, -getWorldRotation(*layer)) + originalPoint);
    return stamp;
}

void CanvasManager::invalidate() {
    if (PaintLayer* layer = currentCanvas.get()) layer->invalidateCanvas();
}

void CanvasManager::setBrushSize(double scale) {
    brushSize.scale = scale;
    brushRadius = scale * brushSize.radius;
    brushSoftness = scale <= kSmallBrush ? kSmallSoftness : kSoftness;
}

void CanvasManager::setBrushType(std::string_view name) {
    brushName = name;
    imgPath = brushImage(name);
}

// Erasing marks a layer as well, and wiping all its paint away does not unmark it.
bool CanvasManager::haveBeenDrawed() const {
    return std::ranges::any_of(canvasList, [](const Handle<PaintLayer>& layer) { return layer && layer->getDirty; });
}

void CanvasManager::clear() {
    // This walks `canvasList` to reach the listeners, so it must run before the list is emptied.
    removeTouchEvent();
    canvasList.clear();
    currentCanvas.reset();
    group.reset();
}

bool CanvasManager::touch(PaintLayer& layer, const TouchEvent& event) {
    if (!layer.canDraw) return false;
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            if (takesFocus()) touches().setFocus(layer, event.id);
            layer.currP = layer.lastP = point;
            // One stamp is rendered at once, so a tap without any move still leaves a dot.
            onDrawEvent(layer, point);
            invalidate();
            return true;
        case TouchPhase::Moved: {
            // Asked on every move, even one too short to draw, so that a sound stopped during a
            // pause comes back.
            playDrawCue();
            if (!layer.isFocus) {
                if (takesFocus()) touches().setFocus(layer, event.id);
                layer.isFocus = true;
            }
            // A stroke may begin with a move, when no Began came before it. It then starts here,
            // and draws only once the finger has gone beyond the threshold.
            if (!layer.lastP) layer.currP = layer.lastP = point;
            const Vec2 sample = *layer.currP;
            // The sample is left as it was, so slow small moves add up until one of them counts.
            // From (0, 0), a move to (3, 4) waits and one to (5, 0) draws.
            if (std::abs(point.x - sample.x) <= kMoveThreshold && std::abs(point.y - sample.y) <= kMoveThreshold) {
                return true;
            }
            // The old sample is the control point and the midpoint is the end, so neighbouring
            // curves meet in the same direction. After (0, 0) and (10, 0), a move to (10, 10)
            // draws from (5, 0) to (10, 5), bending towards (10, 0).
            const Vec2 end = (point + sample) / 2;
            // The painting diameter serves the eraser too, whose larger discs simply overlap more.
            layer.maxSteps = curveSteps((end - *layer.lastP).length(), getBrushSize());
            quadraticBezier(layer, sample, end);
            layer.currP = point;
            return true;
        }
        default:
            // The finger may be held by another object by now, whose focus is not this layer's to
            // release.
            if (takesFocus() && touches().focusOf(event.id) == &layer) touches().releaseFocus(event.id);
            endStroke(layer);
            return true;
    }
}

void CanvasManager::endStroke(PaintLayer& layer) {
    layer.isFocus = false;
    layer.currP.reset();
    layer.lastP.reset();
    // The sound is shared by all layers. If another layer's stroke is still going, its next move
    // asks for the sound again.
    stopStrokeSound();
}

void CanvasManager::quadraticBezier(PaintLayer& layer, Vec2 control, Vec2 end) {
    const Vec2 start = layer.lastP.value_or(control);
    // A `maxSteps` of zero or less still ends the loop below: after the stamp at 0, `t` is
    // infinite or negative.
    const double step = 1.0 / layer.maxSteps;
    currentCanvas = layer;
    layer.getDirty = true;
    // Repeated addition, so that a last stamp may fall just short of the end.
    for (double t = 0; t >= 0 && t < 1; t += step) {
        const double u = 1 - t;
        draw(layer, start * (u * u) + control * (2 * (t - t * t)) + end * (t * t));
    }
    // The next curve starts here, and its stamp at `t` = 0 covers the end that this loop stops
    // short of.
    layer.lastP = end;
    invalidate();
}

void CanvasManager::playDrawCue() {
    if (!drawCue_) return;
    std::optional<SoundHandle> play = drawCue_();
    // No new play leaves the kept handle alone, since the earlier sound may still be running and
    // has to be stopped later.
    if (!play) return;
    // A new play replaces the kept one, which must not go on unheard of.
    if (strokeSound_ && strokeSound_->play != play->play) strokeSound_->stop();
    strokeSound_ = std::move(play);
}

void CanvasManager::stopStrokeSound() {
    // The member is emptied before the stop, so a second call finds nothing left to stop.
    if (strokeSound_) std::exchange(strokeSound_, std::nullopt)->stop();
}

Owned<CanvasManager> createACanvasManager(DrawCue drawCue) {
    return makeOwned<CanvasManager>(std::move(drawCue));
}

}  // namespace tolvo::craft
