/*
 * Shows a running total beside an icon and makes the number swell at each catch. The kind given at
 * creation picks the icon: a plain picture for kPenguin, a skeleton figure for anything else.
 * clear() repeats that test, as the figure is loaded in the second case alone. add() stops
 * counting once over is set, while a direct call of totalAdd() still counts.
 */
#include "craft/models/score.h"

#include <fmt/format.h>

#include "engine/display/display.h"
#include "engine/time/tweens.h"
#include "foundation/config/app.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/palette.h"

namespace tolvo::craft {
namespace {

constexpr double kFromRight = 300;
constexpr double kBelowTop = 100;
constexpr double kFontSize = 72;
constexpr double kTextGap = 0.55;
constexpr double kFigureScale = 1.5;
constexpr double kPulseScale = 1.5;
constexpr double kPulseMs = 200;

}  // namespace

Score& Score::create(Group& parent, int singleScore, std::string kind) {
    auto& score = parent.add<Score>(singleScore, std::move(kind));
    score.setPosition({screen().R - kFromRight, screen().T + kBelowTop});
    return score;
}

Score::Score(int singleScore, std::string kind) : type(std::move(kind)), singleScore(singleScore) {
    // Tests type, since kind has been moved from by now.
    if (type == kPenguin) {
        tag_ = Image().newImageRect(*this, image("/scene/penguin/fish_score.png"));
    } else {
        figure_ = figures::load_spine::create(*this, "duck/duck_fish2");
        figure_.creator->setScale(kFigureScale);
        tag_ = *figure_.creator;
    }
    Text& count = display::newText(
        *this, {.text = " X 0", .fontSize = kFontSize, .color = kInk, .font = FilePath{APP().config.font}});
    count.setAnchor({0, 0.5});
    // The icon's shown width takes in kFigureScale, so the scale has to be set first. An icon 100
    // wide puts the text's left edge at 55, and longer totals grow to the right.
    count.setPosition({kTextGap * tag_->contentWidth(), 0});
    text_ = count;
}

void Score::totalAdd() {
    totalSocre += singleScore;
    Text& count = text();
    count.setText(fmt::format(" X {}", totalSocre));
    // Both tweens aim at fixed scales, so pulses that overlap do not add up.
    tweens().to(count, {.time = kPulseMs, .xScale = kPulseScale, .yScale = kPulseScale, .onComplete = [&count] {
                            tweens().to(count, {.time = kPulseMs, .xScale = 1, .yScale = 1});
                        }});
}

void Score::clear() {
    if (type != kPenguin) figure_.clear();
}

}  // namespace tolvo::craft
