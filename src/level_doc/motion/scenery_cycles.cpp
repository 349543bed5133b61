/*
 * Scrolls scenery by one frame and keeps no state of its own: each decision rests on where the
 * objects are now.
 */
#include "level_doc/motion/scenery_cycles.h"

namespace tolvo::level_doc {
namespace {

constexpr double kCloudMargin = 200;

}  // namespace

void backgroundCycleMove(std::span<DisplayObject* const> pieces, double dx, const Bounds& visible) {
    // All pieces move first, so the gaps are measured between places of the same frame.
    for (DisplayObject* piece : pieces) piece->translate({dx, 0});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Bounds bounds = pieces[i]->contentBounds();
        if (bounds.xMax >= visible.xMin - visible.width() / 2) continue;
        // The first piece follows the last: of 3 pieces, (0 + 2) % 3 is 2.
        const DisplayObject& before = *pieces[(i + pieces.size() - 1) % pieces.size()];
        pieces[i]->translate({before.contentBounds().xMax - bounds.xMin, 0});
    }
}

void cloudCycleMove(std::span<const DriftingCloud> clouds, bool holdsStill, const Bounds& visible) {
    for (const auto& [picture, speed] : clouds) {
        if (!picture) continue;
        if (!holdsStill) picture->translate({-speed, 0});
        const double x = picture->localToContent().x;
        // With a visible area from 0 to 1000, a cloud at -201 moves by 1401 to 1200.
        if (x < visible.xMin - kCloudMargin) picture->translate({visible.xMax + kCloudMargin - x, 0});
    }
}

}  // namespace tolvo::level_doc
