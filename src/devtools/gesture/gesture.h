#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "engine/input/touch_event.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/sound/base_sound_list.h"
#include "ui/sound/sound_list.h"

namespace tolvo::devtools::gesture {

/// What lands in the result list.
namespace tag {
inline constexpr std::string_view left = "left";
inline constexpr std::string_view right = "right";
inline constexpr std::string_view up = "up";  ///< Towards the top of the screen.
inline constexpr std::string_view down = "down";
inline constexpr std::string_view leftUp = "leftUp";
inline constexpr std::string_view leftDown = "leftDown";
inline constexpr std::string_view rightUp = "rightUp";
inline constexpr std::string_view rightDown = "rightDown";
inline constexpr std::string_view cwRolling = "CW";
inline constexpr std::string_view ccwRolling = "CCW";
inline constexpr std::string_view stay = "stay";
}  // namespace tag

struct GestureOptions {
    /// Classifies what was collected every 500 ms instead of when the finger lifts.
    bool timerFlag = false;
    /// A sound of the table, played while the finger moves.
    std::optional<std::string> openGestureAudio;
    /// Draws a fading trail of dots behind the finger.
    bool openGestureTail = false;
    /// Shows the last result in a label.
    bool isText = false;
};

/// The sweep of a stroke about its first point, and which way it mostly turned.
struct Radiate {
    double sweep = 0;
    /// 1 when it turned anticlockwise on screen more often than clockwise, else -1.
    int turn = -1;
};

/// Recognises one-finger strokes anywhere on the screen: a swipe in one of eight directions, a roll clockwise or
/// anticlockwise, or a stroke that goes nowhere. Results are appended to a list that the caller reads. It listens
/// from when it is made until `Exit` or its end, and never takes a touch from anyone.
///
/// It follows one finger at a time, the first to go down while none is followed: the other fingers' events leave
/// its stroke alone. A pause ignores the followed finger's moves but not its end, so that a stroke lifted or
/// cancelled while paused leaves no point for the next one (in timer mode a lifted stroke's points wait for the
/// timer, as they do unpaused).
class GestureRecognizer : public Owner {
public:
    static constexpr double kAngleDeviate = 15;
    static constexpr double kTimerMs = 500;
    static constexpr int kTrailDots = 48;

    /// The trail and the label go on top of `layer`'s children.
    GestureRecognizer(Group& layer, GestureOptions options, BaseSoundList& table = ui::soundLoader());

    /// The label, at `at` or at the middle of the screen; nothing after `Exit`.
    void setText(std::optional<Vec2> at = {});
    /// The list itself; none after `Exit`.
    const std::vector<std::string>* GestureResult() const { return isStart_ ? &resultList_ : nullptr; }
    void ClearResultList() { resultList_.clear(); }
    void Pause();
    void Resume();
    /// Stops listening and lets go of everything; only the first call does anything.
    void Exit();

    /// Classifies and records a stroke of two points or more; fewer record nothing.
    void checkGesture(const std::vector<Vec2>& points);
    static Radiate checkRadiate(const std::vector<Vec2>& points);
    void reset() { points_.clear(); }

    /// The two trail painters; the recogniser uses the first.
    void drawBezierTail(Vec2 touch);
    void drawTail(Vec2 touch);

    bool isStart() const { return isStart_; }
    bool isPaused() const { return pause_; }
    const std::vector<Vec2>& points() const { return points_; }
    /// The trail's dots, which it reuses in turn.
    Group* trail() const { return group_.get(); }
    Text* label() const { return textGest_.get(); }

private:
    struct Dot {
        Handle<Circle> circle;
        Transition fade;
    };

    bool onTouch(const TouchEvent& event);
    void endStroke(const TouchEvent& event);
    void showAt(Vec2 point);
    void colourTrail();

    BaseSoundList& table_;
    bool isStart_ = true;
    bool pause_ = false;
    bool isTimer_;
    std::optional<std::string> openGestureAudio_;
    bool openGestureTail_;
    Handle<Text> textGest_;
    std::vector<Vec2> points_;
    std::vector<std::string> resultList_;
    Handle<Group> group_;
    std::vector<Dot> dots_;
    TouchId finger_ = kNoFinger;
    Vec2 prevPos_;
    Vec2 currPos_;
    std::size_t jetIdx_ = 0;
    Connection listener_;
    Connection endWatch_;
    Timer timer_;
};

}  // namespace tolvo::devtools::gesture
