#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/time/tweens.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::devtools {

/// The pictures and the habits of an eye. The pictures are shipped paths; the eyelid serves above and below.
struct EyeOptions {
    std::string eyeBase;
    std::string eye;
    std::string eyelid;
    std::string mask;
    /// The share of each eyelid's height that hangs into the eye at rest.
    double tRatio = 0;
    double bRatio = 0;
    /// How far each eyelid comes in a blink: 1 is to the centre line, 0 not at all.
    double tBlinkRatio = 1;
    double bBlinkRatio = 0;
    /// The share of the free room that the pupil may use across and up and down.
    double wRatio = 1;
    double hRatio = 1;
    /// Follows every touch on the screen from the start.
    bool touchable = false;
};

/// A cartoon eye: a white, a pupil and two eyelids under one mask. The pupil looks towards a point; the eyelids
/// open, close, squint and blink. A touchable eye looks at a finger that is away from it, shuts when a finger comes
/// onto it, and makes the eyes linked to it squint.
class Eye : public Group {
public:
    static constexpr double kAlertness = 10;
    static constexpr double kResumeDelay = 250;
    static constexpr double kOpenDelay = 500;

    /// Makes the eye in `parent` and measures it there, so the pupil's room is in content units.
    static Eye& create(Group& parent, const EyeOptions& options);
    explicit Eye(const EyeOptions& options);

    /// The pupil turns towards a point on screen in the alertness time; `enterFrameStare` jumps there, for every frame.
    void stare(Vec2 point);
    void enterFrameStare(Vec2 point);
    /// The pupil goes back to the middle after `delay`, and the eyelids open after their own.
    void resume(double delay = kResumeDelay);
    /// Only when closed or squinting: the eyelids go back to rest after `delay`, which clears every flag.
    void open(double delay = kOpenDelay);
    void close();
    void squint();
    /// Down by the blink shares and back, whatever the flags.
    void blink();

    void setEyelidRatio(double t, double b);
    void setMoveRangeRatio(double w, double h);
    void setBlinkRatio(double t, double b);
    void setAlertness(double ms) { alertness_ = ms; }

    /// The other eye squints when a finger shuts this one, and keeps this one shut while it is disturbed itself.
    /// The link goes one way, and ends with either eye.
    void tiedEyes(Eye& other);
    bool anyTiedEyesClosed() const;
    bool anyTiedEyesSquinting() const;
    bool anyTiedEyesDisturbed() const;

    bool isClosed() const { return isClosed_; }
    bool isSquinting() const { return isSquinting_; }
    bool isDisturbed() const { return isDisturbed_; }
    Picture& getEye() const { return eye_; }
    Picture& upperEyelid() const { return tEyelid_; }
    Picture& lowerEyelid() const { return bEyelid_; }
    Vec2 moveRange() const { return {wRange_, hRange_}; }

    /// Puts `handler` in place of the eye's present touch listener on the whole screen; an empty one only removes it.
    void addTouchHandle(TouchListener handler);
    /// Listens to the touches with the eye's own handler when the eye is touchable.
    void start();

protected:
    void beforeRemove() override;

private:
    enum class Lid { Top, Bottom };

    double lidHeight() const { return tEyelid_.contentHeight(); }
    double restY(Lid lid) const;
    Vec2 lookingAt(Vec2 point) const;
    void moveLids(double top, double bottom, Tween tween);
    bool onTouch(const TouchEvent& event);
    template <typename Flag>
    bool anyLinked(Flag flag) const;

    Picture& eyeBase_;
    Picture& eye_;
    Picture& tEyelid_;
    Picture& bEyelid_;
    double wRange_ = 0;
    double hRange_ = 0;
    double tRatio_;
    double bRatio_;
    double tBlinkRatio_;
    double bBlinkRatio_;
    double wRatio_;
    double hRatio_;
    double alertness_ = kAlertness;
    bool touchable_;
    bool isClosed_ = false;
    bool isSquinting_ = false;
    bool isDisturbed_ = false;
    std::vector<Handle<Eye>> linkedEyes_;
    Connection runtimeTouch_;
    Transition pupilMove_;
    Transition tMove_;
    Transition bMove_;
};

}  // namespace tolvo::devtools
