/*
 * Makes effect sprites from picture sheets and two timers that show time as a shrinking strip.
 * Both timers keep the strip in a container that clips it: each step moves the container right and
 * the strip left by the same amount, so the picture stands still while its left end disappears.
 * Neither timer reads a clock, so the caller passes the elapsed step to clock or run. The fuse
 * ends in an explosion whose sprite events cancel the host's countdown and stop the timer.
 */
#include "devtools/effects/animater.h"

#include <algorithm>
#include <vector>

#include "engine/display/display.h"
#include "foundation/config/assets.h"

namespace tolvo::devtools::animater {

namespace {

constexpr double kSheetLeft = 8;
/// What is left of a distance below this counts as covered, so that steps which add up to a length end it exactly.
constexpr double kReached = 1e-6;

// Frames of one size in a single column. Their tops are listed because the spacing varies: in the
// first sheet 448 to 668 is 220, but 668 to 884 is 216.
struct SpraySheet {
    std::string_view path;
    Size frameSize;
    std::vector<double> frameTops;
    double time;
};

const SpraySheet kSeaSpray{"/scene/penguin/sea_spray.png", {397, 211}, {8, 228, 448, 668, 884}, 500};
const SpraySheet kSpraySheet{
    "/scene/penguin/spray_sheet.png", {348, 170}, {8, 188, 364, 544, 720, 900, 1076, 1256}, 600};
const SpraySheet kAniSpray{
    "/scene/penguin/ani_spray.png", {392, 162}, {8, 180, 348, 520, 688, 860, 1028, 1200, 1368, 1540, 1708}, 900};

/// The explosion and the spark: equal frames side by side.
constexpr std::string_view kExplosion = "/scene/fuse/explosion.png";
constexpr Size kExplosionFrame{260, 260};
constexpr int kExplosionFrames = 6;
constexpr double kExplosionMs = 600;
constexpr std::string_view kSpark = "/scene/fuse/spark.png";
constexpr Size kSparkFrame{96, 96};
constexpr int kSparkFrames = 4;
constexpr double kSparkMs = 240;

Sprite& newOnceSprite(Group& parent, const ImageSheet& sheet, std::string name, double time) {
    return display::newSprite(parent, sheet, {{.name = std::move(name), .time = time, .loopCount = 1}});
}

Sprite& newSpray(Group& parent, const SpraySheet& spray) {
    const std::string path = image(spray.path);
    std::vector<SheetFrame> frames;
    for (double top : spray.frameTops) {
        frames.push_back({kSheetLeft, top, spray.frameSize.width, spray.frameSize.height});
    }
    return newOnceSprite(parent, ImageSheet(FilePath{path}, frames, Image().listedSize(path)), "spray", spray.time);
}

ImageSheet rowSheet(std::string_view file, Size frame, int count) {
    const std::string path = image(file);
    return ImageSheet::grid(FilePath{path}, frame, count, Image().listedSize(path));
}

/// Moves a window on by `speed` × `step`, or by all that is left when there is no time to spread it over.
double stepOf(double timeLimit, double speed, double step, double left) {
    // Without a time limit the speed is 0 too, so the strip would never move; the whole rest is
    // taken in one step instead. Otherwise a speed of 0.5 and a step of 20 give 10.
    return timeLimit > 0 ? speed * step : left;
}

}  // namespace

Sprite& createSpray1(Group& parent) {
    return newSpray(parent, kSeaSpray);
}

Sprite& createSpray2(Group& parent) {
    return newSpray(parent, kSpraySheet);
}

Sprite& createSpray(Group& parent) {
    return newSpray(parent, kAniSpray);
}

ListedImage& createImage(Group& parent, std::string_view name) {
    if (name == "fireLine") return Image().newImageRect(parent, image("/scene/fuse/fire_line.png"));
    if (name == "bomb") return Image().newImageRect(parent, image("/scene/fuse/bomb.png"));
    // An unknown name throws, so the returned reference is always to a real picture.
    throwError("there is no picture named \"{}\"", name);
}

Sprite& createBomb(Group& parent) {
    return newOnceSprite(parent, rowSheet(kExplosion, kExplosionFrame, kExplosionFrames), "explode", kExplosionMs);
}

Sprite& createSpark(Group& parent) {
    // The spark has no last loop of its own, so burnDown pauses it.
    return display::newSprite(parent, rowSheet(kSpark, kSparkFrame, kSparkFrames),
                              {{.name = "spark", .time = kSparkMs, .loopCount = 0}});
}

FuseTimeLine::FuseTimeLine(FuseHost& host, double length)
    : host_(host),
      timeLimit_(length * kUnitsPerLength),
      speed_(0),
      window_(display::newContainer(*this, Image().listedSize(image("/scene/fuse/fire_line.png")))),
      fuse_(createImage(window_, "fireLine")),
      spark_(host.createSpark(*this)),
      bomb_(createImage(*this, "bomb")),
      explosion_(createBomb(*this)) {
    constexpr double kSparkBelow = 14;
    constexpr double kBombRight = 28;
    constexpr double kBombAbove = 5;
    // The speed needs the picture's width, so it is set here. The strip stops kUnburnt short of
    // its full width: 400 wide with 40 left over in 3000 units of time gives 0.12.
    speed_ = timeLimit_ > 0 ? (fuse_.width() - kUnburnt) / timeLimit_ : 0;
    const double half = window_.width() / 2;
    spark_.setPosition({-half, kSparkBelow});
    spark_.setFrame(0);
    bomb_.setPosition({half + kBombRight, -kBombAbove});
    explosion_.setPosition(bomb_.position());
    explosion_.isVisible = false;
    explosion_.name = "bomb";
    // The countdown is cancelled as the explosion begins, but the timer counts as stopped only
    // when it has ended.
    explosion_.spriteEvent.listen(*this, [this](SpritePhase phase) {
        if (phase == SpritePhase::Began) cancelCountdown();
        if (phase == SpritePhase::Ended) {
            explosion_.isVisible = false;
            isStoped_ = true;
            host_.countdownTimerId.reset();
        }
    });
}

// clock calls this on every step, so only the first call may start the spark.
void FuseTimeLine::start() {
    if (isStarted_) return;
    isStarted_ = true;
    spark_.play();
}

void FuseTimeLine::clock(double step) {
    start();
    if (isStoped_ || hasBurntDown_) return;
    timePast_ += step;
    const double left = burnPoint() - windowLeft();
    // The last step may go too far: with 2 left and a move of 10 the rest is -8, which still
    // passes the test below, so the fuse burns down in the same call.
    if (left > kReached) {
        const double move = stepOf(timeLimit_, speed_, step, left);
        window_.translate({move, 0});
        fuse_.translate({-move, 0});
        spark_.translate({move, 0});
    }
    if (burnPoint() - windowLeft() <= kReached) burnDown();
}

void FuseTimeLine::burnDown() {
    // isStoped_ is not set until the explosion ends, so this flag keeps later steps from setting
    // it off again.
    hasBurntDown_ = true;
    bomb_.isVisible = false;
    spark_.isVisible = false;
    fuse_.isVisible = false;
    spark_.pause();
    explosion_.isVisible = true;
    explosion_.play();
}

// Leaves the timer id in the host; whoever calls this resets it afterwards.
void FuseTimeLine::cancelCountdown() {
    if (host_.countdownTimerId) host_.countdownTimerId->cancel();
}

void FuseTimeLine::clear() {
    cancelCountdown();
    host_.countdownTimerId.reset();
    // Removal comes last, since host_ is reached through this object.
    removeSelf();
}

FuseTimeLine& createTimeLine(Group& parent, FuseHost& host, double length) {
    return parent.add<FuseTimeLine>(host, length);
}

BarClock::BarClock(double length)
    : timeLimit_(length * FuseTimeLine::kUnitsPerLength),
      speed_(0),
      frame_(Image().newImageRect(*this, image("/ui/fish/time_bar_frame.png"))),
      mask_(display::newContainer(*this, Image().listedSize(image("/ui/fish/time_bar.png")))),
      top_(Image().newImageRect(mask_, image("/ui/fish/time_bar.png"))),
      dot_(Image().newImageRect(*this, image("/ui/fish/clock.png"))),
      initX_(-mask_.width() / 2),
      limitX_(initX_ + mask_.width()) {
    constexpr double kDotAbove = 8;
    // The bar empties over its whole width: 300 in 6000 units of time gives 0.05, and the dot runs
    // from -150 to 150.
    speed_ = timeLimit_ > 0 ? mask_.width() / timeLimit_ : 0;
    dot_.setPosition({initX_, -kDotAbove});
}

void BarClock::run(double step) {
    if (isStoped_) return;
    timePast_ += step;
    const double left = barRight() - windowLeft();
    if (left > kReached) {
        const double move = stepOf(timeLimit_, speed_, step, left);
        mask_.translate({move, 0});
        top_.translate({-move, 0});
        // The last move may overshoot, so the dot is held at the bar's end: from 145, a move of 10
        // stops at 150.
        dot_.setX(std::clamp(dot_.x() + move, initX_, limitX_));
    }
    if (barRight() - windowLeft() <= kReached) isStoped_ = true;
}

BarClock& createClock(Group& parent, double length) {
    return parent.add<BarClock>(length);
}

}  // namespace tolvo::devtools::animater
