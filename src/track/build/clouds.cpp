/*
 * Lays out clouds at even distances and moves each at its own speed, sending it to the other end
 * once it is wholly past `left_` or `right_`.
 */
#include "track/build/clouds.h"

#include "engine/core/random.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"

namespace tolvo::track {
namespace {

constexpr int kPictures = 4;
constexpr double kSpacing = 800;
constexpr double kScale = 0.6;
/// Below the top of the screen.
constexpr int kHighest = 100;
constexpr int kLowest = 600;

double randomSpeed() {
    return 0.1 * rng().integer(2, 4);
}

}  // namespace

Clouds::Clouds(Wind wind)
    : wind_(wind), left_(std::ceil(screen().L - screen().RW)), right_(std::ceil(screen().R + screen().RW)) {
    const double spacing = kSpacing * screen().IPAD_PRO;
    for (int index = 0; left_ + index * spacing <= right_; ++index) {
        // The pictures take turns: index 3 gives picture 4, and index 4 gives picture 1 again.
        auto& cloud = Image().newImageRect(*this, image(fmt::format("/scene/game/yun-{}.png", index % kPictures + 1)));
        cloud.setPosition({left_ + index * spacing, screen().T + rng().integer(kHighest, kLowest)});
        cloud.setScale(kScale);
        clouds_.push_back({cloud, randomSpeed()});
    }
}

void Clouds::drift() {
    for (auto& [picture, speed] : clouds_) {
        picture->translate({speed, 0});
        const Bounds box = picture->contentBounds();
        // The cloud's centre is put on the other end, so half of it already lies inside and the
        // next frame does not send it back.
        if (box.xMin > right_) picture->translate({left_ - box.center().x, 0});
        if (box.xMax < left_) picture->translate({right_ - box.center().x, 0});
        // `box` is from before the wrap, so this still tells whether the cloud has just come
        // round.
        if (wind_ == Wind::Changing && (box.xMin > right_ || box.xMax < left_)) speed = randomSpeed();
    }
}

}  // namespace tolvo::track
