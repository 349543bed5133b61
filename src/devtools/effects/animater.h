#pragma once

#include <optional>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/time/timers.h"
#include "foundation/graphics/image.h"

/// Small animated pieces for timed games: three water sprays, a fuse that burns down to a bomb, and a bar clock
/// that empties from the left. The fuse and the clock have no timer of their own: their owner steps them, in a unit
/// of which a length holds 60.
namespace tolvo::devtools::animater {

/// Each is a new sprite of its sheet on its first frame, not yet playing. Its sequence "spray" plays once.
Sprite& createSpray1(Group& parent);
Sprite& createSpray2(Group& parent);
Sprite& createSpray(Group& parent);

/// The fuse's pictures by name: "fireLine" and "bomb". Throws for another name.
ListedImage& createImage(Group& parent, std::string_view name);
/// The bang at the end of a fuse, on its first frame; its sequence "explode" plays once.
Sprite& createBomb(Group& parent);
/// A fizzing spark whose sequence "spark" loops, for a host that has no spark of its own.
Sprite& createSpark(Group& parent);

/// What a fuse needs of the game it burns in. It must outlast the fuse.
class FuseHost {
public:
    virtual ~FuseHost() = default;
    /// The spark that runs along the fuse.
    virtual Sprite& createSpark(Group& parent) { return animater::createSpark(parent); }

    /// A countdown of the host's own, which the bang cancels and clears.
    std::optional<Timer> countdownTimerId;
};

/// A fuse that burns from its left end to a bomb, which goes off. The group holds the fuse in a window, the spark,
/// the bomb and the bang, and is centred on the fuse.
class FuseTimeLine : public Group {
public:
    static constexpr double kUnitsPerLength = 60;

    FuseTimeLine(FuseHost& host, double length);

    /// Sets the spark going; only the first call does anything.
    void start();
    /// Burns the fuse by one step, starting it first.
    void clock(double step);
    /// Removes the fuse and cancels the host's countdown.
    void clear();

    double timeLimit() const { return timeLimit_; }
    double timePast() const { return timePast_; }
    double speed() const { return speed_; }
    bool isStarted() const { return isStarted_; }
    bool isStoped() const { return isStoped_; }

    Container& window() const { return window_; }
    Picture& fuse() const { return fuse_; }
    Sprite& spark() const { return spark_; }
    Picture& bomb() const { return bomb_; }
    Sprite& explosion() const { return explosion_; }

private:
    static constexpr double kUnburnt = 15;

    double burnPoint() const { return fuse_.width() / 2 - kUnburnt; }
    double windowLeft() const { return window_.x() - window_.width() / 2; }
    void burnDown();
    void cancelCountdown();

    FuseHost& host_;
    double timeLimit_;
    double timePast_ = 0;
    double speed_;
    bool isStarted_ = false;
    bool isStoped_ = false;
    bool hasBurntDown_ = false;
    Container& window_;
    Picture& fuse_;
    Sprite& spark_;
    Picture& bomb_;
    Sprite& explosion_;
};

/// Makes a fuse on top of `parent`'s children.
FuseTimeLine& createTimeLine(Group& parent, FuseHost& host, double length);

/// A bar that empties from the left while a little clock runs along it.
class BarClock : public Group {
public:
    explicit BarClock(double length);

    /// Moves the clock on by one step, until the bar is empty.
    void run(double step);
    void clear() { removeSelf(); }

    double timeLimit() const { return timeLimit_; }
    double timePast() const { return timePast_; }
    double speed() const { return speed_; }
    bool isStoped() const { return isStoped_; }
    double initX() const { return initX_; }
    double limitX() const { return limitX_; }

    Container& mask() const { return mask_; }
    Picture& top() const { return top_; }
    Picture& dot() const { return dot_; }

private:
    double windowLeft() const { return mask_.x() - mask_.width() / 2; }
    double barRight() const { return mask_.x() + top_.x() + top_.width() / 2; }

    double timeLimit_;
    double timePast_ = 0;
    double speed_;
    bool isStoped_ = false;
    Picture& frame_;
    Container& mask_;
    Picture& top_;
    Picture& dot_;
    double initX_;
    double limitX_;
};

BarClock& createClock(Group& parent, double length);

}  // namespace tolvo::devtools::animater
