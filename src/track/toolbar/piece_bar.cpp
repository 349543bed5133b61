/*
 * Lays the loose pieces out in a scrolling strip and slides that strip in and out at the bottom
 * edge. Each item measures its own picture, the bar places the items side by side from those
 * widths, and the same widths go to the closing row that handles gaps when an item is taken.
 */
#include "track/toolbar/piece_bar.h"

#include <algorithm>

#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "track/level/piece_makers.h"
#include "track/level/piece_names.h"

namespace tolvo::track {
namespace {

constexpr double kLayerScale = 0.38;
/// These are on screen.
constexpr double kGap = 50;
constexpr double kPadding = 10;
constexpr Size kLeastTouchArea{150, 320};

constexpr double kRollDelayMs = 500;
constexpr double kRollMs = 1000;
constexpr double kSlideMs = 300;

double barScaleOf(std::string_view name) {
    return name == "kuai-8" ? 0.5 : name == "kuai-18" ? 0.85 : 1;
}

}  // namespace

BarItem::BarItem(LevelItem loosePiece) : item(std::move(loosePiece)) {
    name = item.name;
    DisplayObject& sprite = createSprFromLevelDoc(*this, name);
    sprite.scale(iconScaleOf(name));
    const Size drawn = sprite.contentBounds().size();
    // Divides the on-screen minimum by the scales: at a sprite scale of 1, 150 by 320 becomes
    // about 395 by 842.
    const Size least = kLeastTouchArea * (1 / (sprite.xScale() * kLayerScale));
    display::newTouchArea(*this, {}, {std::max(drawn.width, least.width), std::max(drawn.height, least.height)});
    setScale(item.scale * barScaleOf(name));
    // Leaves item.scale out, so mirroring cannot make the width negative. A "kuai-8" drawn 200
    // wide takes up 100.
    initWidth_ = drawn.width * barScaleOf(name);
}

PieceBar::PieceBar(const std::vector<LevelItem>& loosePieces) {
    DisplayObject& frame = Image().newImageRect(*this, image("/scene/build/ui-kuang2.png"));
    frame.setWidth(screen().RW);
    list_ = ui::newHorizontalList(*this, frame.size(), {kPadding, kPadding});
    setPosition({screen().CX, screen().B - barHeight() / 2});
    // Leaves row_ empty, which is what isEmpty reports; setTaken needs a row and must not be
    // called then.
    if (loosePieces.empty()) return;

    Group& layer = add<Group>();
    layer.setScale(kLayerScale);
    const double gap = kGap / kLayerScale;
    std::vector<ui::ClosingRow::Item> row;
    ui::DragableScrollView::Items items;
    for (double left = 0; const LevelItem& piece : loosePieces) {
        auto& item = layer.add<BarItem>(piece);
        // Items are placed by their middles. With widths of 100 and 60 and a gap of about 131.6,
        // they stand at 50 and 261.6.
        item.setX(left + item.initWidth() / 2);
        left += item.initWidth() + gap;
        row.push_back({item, item.initWidth()});
        items.emplace_back(item);
    }
    list_->setContent(layer, std::move(items));
    list_->render();
    row_.emplace(*list_, std::move(row), gap);
    list_->roll(kRollDelayMs, kRollMs);
}

void PieceBar::slideIn() {
    slideTo(screen().B - barHeight() / 2);
}

void PieceBar::slideOut() {
    // The middle ends 0.6 of the height below the screen's edge, so the top is 0.1 of it out of
    // sight.
    slideTo(screen().B + barHeight() * 0.6);
}

void PieceBar::slideTo(double y) {
    // A slide still under way would otherwise compete with the new one for y.
    transMgr_.cancel(*this);
    transMgr_.add(*this, {.time = kSlideMs, .y = y});
}

}  // namespace tolvo::track
