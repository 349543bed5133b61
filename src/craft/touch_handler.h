#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

/// Touch behaviours to put on display objects: strokes on a drawing canvas, a strip that slides on after a flick,
/// a piece dragged onto its outline and a plain drag. Each ends with the object it is put on.
namespace tolvo::figures {
class FigureFactory;
class SkeletonFigure;
}  // namespace tolvo::figures

namespace tolvo::craft::touch_handler {

/// What a stroke listener draws on, given by its caller.
struct StrokeCanvas {
    /// Takes the touches.
    Handle<DisplayObject> group;
    /// One stamp at a point of the screen.
    std::function<void(Vec2)> onDrawEvent;
    /// Renders what was stamped.
    std::function<void()> invalidate;
    /// The stamp's diameter.
    std::function<double()> getBrushSize;
    /// The canvases that share the screen, muted while a stroke runs; `tiedCanvas` is not.
    std::vector<Handle<DisplayObject>> canvasList;
    Handle<DisplayObject> tiedCanvas;
};

using StrokeCallback = std::function<void()>;

/// A stroke's state between its events.
class Stroke : public Owner {
public:
    Stroke(StrokeCanvas canvas, StrokeCallback onMove, StrokeCallback onEnd)
        : canvas(std::move(canvas)), onMove(std::move(onMove)), onEnd(std::move(onEnd)) {}

    StrokeCanvas canvas;
    StrokeCallback onMove;
    StrokeCallback onEnd;
    /// The last accepted sample and the end of what was stamped; empty between strokes.
    std::optional<Vec2> currP;
    std::optional<Vec2> lastP;
    /// The last point that `interpolation` stamped.
    std::optional<Vec2> pointA;
    int maxSteps = 30;
    int defaultSteps = 25;
    /// Nothing happens while it is false.
    bool canDraw = true;
    bool isFocus = false;

    void setMaxInterPolationSteps(int steps) { defaultSteps = steps; }

protected:
    void mute(bool isMuted) const;
    void stamp(Vec2 at) const {
        if (canvas.onDrawEvent) canvas.onDrawEvent(at);
    }
    void invalidate() const {
        if (canvas.invalidate) canvas.invalidate();
    }
    double brushSize() const { return canvas.getBrushSize ? canvas.getBrushSize() : 1; }
};

/// Stamps along quadratic curves through the midpoints of the finger's samples. It lets every event pass on.
class CurveStroke : public Stroke {
public:
    using Stroke::Stroke;

    bool touch(const TouchEvent& event);
    /// Stamps from `lastP` through `control` to `end` in `maxSteps` steps, the end and a little beyond included.
    void quadraticBezier(Vec2 control, Vec2 end);
    /// The same curve, with a stamp at each point of its halving until it is flat (`adaptiveQuadratic`, scale 200).
    /// The stroke itself uses the even steps.
    void quadraticBezier1(Vec2 control, Vec2 end);
    /// Stamps one unit apart over the first 0.4 of the segment's length.
    void interpolation(Vec2 from, Vec2 to);
};

/// Stamps along straight lines between the finger's samples, the first move of a stroke only taking the point. It
/// keeps every event.
class LineStroke : public Stroke {
public:
    using Stroke::Stroke;

    bool touch(const TouchEvent& event);
    /// Stamps one unit apart for a short segment, a fifth of the brush apart for a long one.
    void interpolation(Vec2 from, Vec2 to);
};

CurveStroke& addCanvasTouchListener(StrokeCanvas canvas, StrokeCallback onMove = {}, StrokeCallback onEnd = {});
LineStroke& addCanvasTouchListener2(StrokeCanvas canvas, StrokeCallback onMove = {}, StrokeCallback onEnd = {});

enum class SlideDirection { Horizontal, Vertical };

/// A strip that follows the finger within its limits, stretches past them, glides on after a flick and eases back.
class SlidingStrip : public Owner {
public:
    static constexpr double kGlideTickMs = 20;
    static constexpr double kBackMs = 200;

    SlidingStrip(DisplayObject& strip, SlideDirection direction, Callback onMove);

    /// The positions between which the strip covers its parent, from their bounds at the start.
    double low = 0;
    double high = 0;
    bool isFocus = false;
    Timer slideAuto;
    /// The button of the strip whose press is under way; a drag cancels its press.
    Handle<DisplayObject> focusChild;
    std::function<void()> resetFocusChild;

    bool touch(const TouchEvent& event);
    /// The release speed in units a millisecond from the last two samples a time apart; none for a tap.
    static std::optional<double> releaseSpeed(const std::vector<TouchEvent>& moves, SlideDirection direction);

private:
    double along(Vec2 point) const { return direction_ == SlideDirection::Horizontal ? point.x : point.y; }
    double place() const { return along(strip_.position()); }
    void moveTo(double value);
    void glide(double speed);
    void backInside(Easing easing);
    double reach() const;

    DisplayObject& strip_;
    SlideDirection direction_;
    Callback onMove_;
    std::vector<TouchEvent> moveDots_;
    double grip_ = 0;
};

SlidingStrip& addTableViewTouchListener(DisplayObject& strip, SlideDirection direction, Callback onMove = {});

/// The outlines that pieces are dragged onto.
struct EdgeSet {
    /// Shown while a piece is dragged.
    Handle<DisplayObject> group;
    /// Each piece's target on screen, by the piece's name.
    std::function<std::optional<Bounds>(std::string_view name)> tiedBounds;
    /// The pieces still to place.
    int count = 0;
};

/// A piece dragged onto its outline; the edge set is shared by the pieces of one fitting.
class PiecePlacing : public Owner {
public:
    static constexpr double kSlideMs = 200;

    PiecePlacing(DisplayObject& piece, EdgeSet& edges, Size original, Handle<DisplayObject> tiedEdge,
                 Callback onAllPlaced);

    bool isDead = false;
    bool touch(const TouchEvent& event);

private:
    void slideTo(Vec2 onScreen, Callback then = {});

    DisplayObject& piece_;
    EdgeSet& edges_;
    Size original_;
    Handle<DisplayObject> tiedEdge_;
    Callback onAllPlaced_;
    Vec2 last_;
    bool isFocus_ = false;
    Connection listener_;
};

PiecePlacing& moveTouch(DisplayObject& piece, EdgeSet& edges, Size original, Handle<DisplayObject> tiedEdge = {},
                        Callback onAllPlaced = {});

/// A figure of a catch game that walks about by itself. Its game makes it and walks it; a finger can take it up and
/// drop it on its twin.
class WalkingFigure : public Group {
public:
    /// Figures of one kind are twins.
    std::string nameId;
    /// Units a second; kept aside while a finger holds the figure.
    Vec2 speed;
    /// Its skeleton, whose "move" walks, in the care of a figure factory. May be empty.
    Handle<figures::SkeletonFigure> spineMsg;
    /// The box on the screen that it stays inside.
    Bounds clampBoundary;
    /// The walk's own state, which a drop that finds no twin sets going again.
    bool loseTheFreedom = false;
    double checkBoundaryTime = -1;
    double suspect_timer = -1;
    double scared_timer = 0;
    double scared_timer_delay = 0;
    Callback resetCounter;
    /// Matched: it takes no more touches.
    bool isDead = false;
};

/// The text that counts the matches: "x1", "x2", ….
struct MatchCounter {
    Handle<Text> text;
    int count = 0;
};

/// Dragging a walking figure onto its twin: the two vanish and the counter counts; a figure dropped elsewhere walks
/// on, from inside its box.
class BugTouch : public Owner {
public:
    static constexpr double kBackInsideMs = 200;
    static constexpr double kPulseMs = 100;
    static constexpr double kWalkingTimeScale = 2.5;

    BugTouch(WalkingFigure& figure, Group& figures, Group& garbageGroup, figures::FigureFactory& factory,
             MatchCounter& counter);

    bool touch(const TouchEvent& event);

private:
    WalkingFigure* twinUnder() const;
    void vanishWith(WalkingFigure& twin);
    void walkOn();
    void playMove(double timeScale) const;

    WalkingFigure& figure_;
    Group& figures_;
    Group& garbage_;
    figures::FigureFactory& factory_;
    MatchCounter& counter_;
    Vec2 last_;
    Vec2 keptSpeed_;
    bool isFocus_ = false;
};

/// The figure's touch, ending with it. The other figures, the bin for the matched, the factory and the counter outlive
/// it.
BugTouch& addBugTouch(WalkingFigure& figure, Group& figures, Group& garbageGroup, figures::FigureFactory& factory,
                      MatchCounter& counter);

/// A plain drag with its three callbacks, which the caller sets. Nothing happens while `lock` is set.
class DragEvent : public Owner {
public:
    using Handler = std::function<void(const TouchEvent&)>;

    explicit DragEvent(DisplayObject& object);

    Handler onPress;
    Handler onMoved;
    Handler onRelease;
    bool lock = false;

    void removeDragEvent() { listener_.disconnect(); }

private:
    bool touch(const TouchEvent& event);

    DisplayObject& object_;
    Vec2 last_;
    Connection listener_;
};

/// Null for no object.
DragEvent* addDragEvent(DisplayObject* object);

}  // namespace tolvo::craft::touch_handler
