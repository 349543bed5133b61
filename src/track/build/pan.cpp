/*
 * Remembers each finger's last place and pans by its share of the move: of two fingers, one moving
 * 10 units shifts the view by 5.
 */
#include "track/build/pan.h"

#include "engine/input/touches.h"

namespace tolvo::track {

Pan::Pan(LevelView& view) : view_(view) {
    touches().fingerEnded.listen(*this, [this](const TouchEvent& event) { fingers_.erase(event.id); });
}

void Pan::moveFinger(TouchId finger, Vec2 position, bool holdsStill) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    // The place is stored even when the view holds still, so no jump follows later.
    const Vec2 move = position - std::exchange(found->second, position);
    if (!holdsStill) view_->pan(move / static_cast<double>(fingers_.size()));
}

}  // namespace tolvo::track
