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
/// The bar scrolls once its items leave less than this free.
constexpr double kLeastSpare = 30;

constexpr double kRollDelayMs = 500;
constexpr double kRollMs = 1000;
constexpr double kMakeRoomMs = 200;
constexpr double kSlideMs = 300;

double barScaleOf(std::string_view name) {
    return name == "kuai-8" ? 0.5 : name == "kuai-18" ? 0.85 : 1;
}

bool needsScrolling(double width) {
    return width > screen().RW - kLeastSpare;
}

}  // namespace

BarItem::BarItem(LevelItem loosePiece) : item(std::move(loosePiece)) {
    name = item.name;
    DisplayObject& sprite = createSprFromLevelDoc(*this, name);
    sprite.scale(iconScaleOf(name));
    const Size drawn = sprite.contentBounds().size();
    const Size least = kLeastTouchArea * (1 / (sprite.xScale() * kLayerScale));
    display::newTouchArea(*this, {}, {std::max(drawn.width, least.width), std::max(drawn.height, least.height)});
    setScale(item.scale * barScaleOf(name));
    initWidth_ = drawn.width * barScaleOf(name);
}

PieceBar::PieceBar(const std::vector<LevelItem>& loosePieces) {
    DisplayObject& frame = Image().newImageRect(*this, image("/scene/build/ui-kuang2.png"));
    frame.setWidth(screen().RW);
    list_ = ui::newHorizontalList(*this, frame.size(), {kPadding, kPadding});
    setPosition({screen().CX, screen().B - barHeight() / 2});
    if (loosePieces.empty()) return;

    Group& layer = add<Group>();
    layer.setScale(kLayerScale);
    for (const LevelItem& piece : loosePieces) items_.emplace_back(layer.add<BarItem>(piece));
    fullWidth_ = arrange(0);
    list_->setContent(layer, {items_.begin(), items_.end()});
    list_->render();
    list_->setListScrollable(needsScrolling(fullWidth_));
    list_->roll(kRollDelayMs, kRollMs);
}

void PieceBar::setTaken(BarItem& item, bool isTaken) {
    if (item.isVisible != isTaken) return;
    item.isVisible = !isTaken;
    const double width = arrange(kMakeRoomMs);
    // The list still counts the hidden items' room. A bar that fits has no end to rest on but its left one.
    list_->padding.trailing = (needsScrolling(width) ? kPadding + width : 0) - fullWidth_;
    list_->setListScrollable(true);
    list_->scrollToProperPosition();
    list_->setListScrollable(needsScrolling(width));
}

double PieceBar::arrange(double slideMs) {
    double left = 0;
    for (const Handle<BarItem>& item : items_) {
        const double x = left + item->initWidth() / 2;
        transMgr_.cancel(*item);
        if (slideMs > 0 && item->isVisible) {
            transMgr_.add(*item, {.time = slideMs, .x = x});
        } else {
            item->setX(x);
        }
        if (item->isVisible) left += item->initWidth() + kGap / kLayerScale;
    }
    return left * kLayerScale;
}

void PieceBar::slideIn() {
    slideTo(screen().B - barHeight() / 2);
}

void PieceBar::slideOut() {
    slideTo(screen().B + barHeight() * 0.6);
}

void PieceBar::slideTo(double y) {
    transMgr_.cancel(*this);
    transMgr_.add(*this, {.time = kSlideMs, .y = y});
}

}  // namespace tolvo::track
