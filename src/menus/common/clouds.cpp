#include "menus/common/clouds.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::menus {
namespace {

constexpr double kSlowestRate = 0.0005;
/// How far past the screen's edge a drifting cloud turns round.
constexpr double kMargin = 158;

}  // namespace

Clouds::Clouds(const Group& sky, CloudMotion motion) : motion_(motion) {
    for (DisplayObject* picture : sky.children()) {
        clouds_.push_back({picture, picture->y(), kSlowestRate * rng().integer(1, motion.fastestRate)});
    }
    gameClock().enterFrame.listen(*this, [this] {
        for (const Cloud& cloud : clouds_) move(cloud);
    });
}

void Clouds::move(const Cloud& cloud) const {
    DisplayObject* picture = cloud.picture.get();
    if (!picture) return;
    picture->setPosition(
        {picture->x() + motion_.drift, cloud.restY + motion_.bob * std::sin(gameClock().now() * cloud.flowingRatio)});
    if (motion_.drift > 0 && picture->contentBounds().xMin > screen().R + kMargin) {
        // Wholly out of sight, however wide it is.
        picture->setX(screen().L - std::max(kMargin, picture->contentWidth() / 2));
    }
}

}  // namespace tolvo::menus
