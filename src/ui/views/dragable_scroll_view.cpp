#include "ui/views/dragable_scroll_view.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/helpers/points.h"
#include "foundation/touch/touch_record.h"
#include "ui/components/tap_books.h"

namespace tolvo::ui {
namespace {

/// How far a finger goes before the list decides what it means. A horizontal list that scrolls waits longer.
constexpr double kDecideAfter = 25;
constexpr double kDecideAfterHorizontal = 80;
constexpr double kReturnMs = 200;

/// Whether a finger that has moved so is leaving the list, not running along it.
bool leadsOut(Axis direction, Vec2 move) {
    constexpr double kUp = -90;
    constexpr double kRounding = 1e-9;
    const double angle = angleOf({}, move);
    return direction == Axis::Horizontal ? std::abs(angle - kUp) <= 60 + kRounding : std::abs(angle) <= 75 + kRounding;
}

/// Owns an item's pull-out listener.
struct PullOut : Owner {};

/// The touch handler of a pulled-out object for which the caller has none.
DragHandler followFinger(bool onlyOnce) {
    struct Drag {
        std::optional<Vec2> last;
        bool isDropped = false;
    };
    return [onlyOnce, drag = std::make_shared<Drag>()](DisplayObject& object, const DragTouch& event) {
        if (onlyOnce && drag->isDropped) return false;
        const Vec2 place = object.parent()->contentToLocal(event.position);
        if (event.phase == TouchPhase::Began) {
            touches().setFocus(object, event.id);
            drag->last = place;
        } else if (drag->last && event.isOver()) {
            *drag = {.isDropped = true};
        } else if (drag->last) {
            object.translate(place - std::exchange(*drag->last, place));
        }
        return true;
    };
}

}  // namespace

DragableScrollView::DragableScrollView(Size size, Axis direction, Padding padding, int recordNum)
    : OutlinedView(size),
      direction(direction),
      padding(padding),
      recordNum_(recordNum),
      motion_(*this, direction, this->padding) {
    // It lets a listener on the list, or on what holds it, hear the touches that miss the content.
    display::newTouchArea(*this, {}, size);
    handleGroup_ = display::newGroup(*this);
    resetBounds();
}

void DragableScrollView::setContent(Group& layer, Items items) {
    insert(layer);
    if (handleGroup_ != &layer) removeObject(std::exchange(handleGroup_, layer));
    itemList_ = std::move(items);
    attachItem_ = {};
    if (const Bounds box = layer.boundsIn(layer.transform()); !box.isNone()) {
        layer.translate(stepAlong(direction, along(direction, localBounds().at(Vec2{}) - box.at(Vec2{}))));
    }
    resetBounds();
}

void DragableScrollView::render() {
    if (attachItem_) lineUpItems();
    for (int index = 0; index < std::ssize(itemList_); ++index) unlockItem(index);
    addTableViewTouchListener();
    if (attachItem_) handleGroup_->translate(stepAlong(direction, padding.leading));
}

void DragableScrollView::lineUpItems() {
    destroy();
    handleGroup_->setPosition({});
    double cursor = -along(direction, size()) / 2;
    for (int index = 0; index < recordNum_; ++index) {
        DisplayObject& item = attachItem_(index, *this);
        handleGroup_->insert(item);
        const double length = along(direction, item.boundsIn(item.transform()).size());
        item.translate(stepAlong(direction, cursor + length / 2 - along(direction, item.position())));
        cursor += length + sep_;
        itemList_.emplace_back(item);
    }
}

void DragableScrollView::addTableViewTouchListener(TouchCallback onMoved) {
    listenToGroup([this, onMoved = std::move(onMoved)](const TouchEvent& event) {
        if (onMoved && direction == Axis::Horizontal && event.phase == TouchPhase::Moved) onMoved(event);
        onGroupTouch(event);
    });
}

void DragableScrollView::addPencilViewListener(TouchCallback onEnded) {
    listenToGroup([onEnded = std::move(onEnded)](const TouchEvent& event) {
        if (onEnded && event.phase == TouchPhase::Ended) onEnded(event);
    });
}

void DragableScrollView::listenToGroup(TouchCallback listener) {
    removeObject(touchArea_);
    resetBounds();
    const Bounds extent = handleGroup_->localBounds();
    touchArea_ = display::newTouchArea(*handleGroup_, extent.center(), extent.size());
    touchArea_->toBack();

    groupListener_.disconnect();
    groupListener_ = TouchRecordMgr().addTableListener(*handleGroup_, *this,
                                                       [this, listener = std::move(listener)](const TouchEvent& event) {
                                                           if (onAllTouch_) onAllTouch_(event);
                                                           if (isAlive()) listener(event);
                                                           return true;
                                                       });
}

void DragableScrollView::setSeparate(double gap) {
    sep_ = gap;
    if (itemList_.empty()) return;
    for (int index = 0; index < std::ssize(itemList_); ++index) {
        if (DisplayObject* item = getItem(index)) item->translate(stepAlong(direction, index * gap));
    }
    resetBounds();
}

void DragableScrollView::scrollToProperPosition() {
    if (!isScrollable()) return;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) sendTouch(*handleGroup_, {.phase = phase});
}

DisplayObject* DragableScrollView::getItem(int index) const {
    return index >= 0 && index < std::ssize(itemList_) ? itemList_[index].get() : nullptr;
}

void DragableScrollView::handlItem(int index, const std::function<void(DisplayObject&)>& handle) const {
    if (DisplayObject* item = getItem(index); item && handle) handle(*item);
}

void DragableScrollView::lockItem(int index) const {
    handlItem(index, [](DisplayObject& item) {
        if (auto* pullOut = item.attached<PullOut>()) item.detach(*pullOut);
    });
}

void DragableScrollView::unlockItem(int index) {
    lockItem(index);
    handlItem(index, [this](DisplayObject& item) {
        TouchRecordMgr().addTableListener(item, item.attach<PullOut>(),
                                          [this, &item](const TouchEvent& event) { return onItemTouch(item, event); });
    });
}

void DragableScrollView::removeOneObject(int index) {
    handlItem(index, [&](DisplayObject& item) {
        item.removeSelf();
        itemList_.erase(itemList_.begin() + index);
    });
}

void DragableScrollView::destroy() {
    std::ranges::for_each(std::exchange(itemList_, {}), removeObject);
}

void DragableScrollView::destroyDragObject(DisplayObject& object, Vec2 originPos) {
    tweens().to(object, {.time = kReturnMs, .x = originPos.x, .y = originPos.y, .onComplete = [&object] {
                             object.removeSelf();
                         }});
}

void DragableScrollView::addListBkg(bool stretch, DisplayObject& background) {
    insert(0, background);
    if (stretch) background.setSize(size());
}

void DragableScrollView::onGroupTouch(const TouchEvent& event) {
    if (event.isOver()) TapBooks::get().noteLift(event.id);
    if (event.phase == TouchPhase::Began) return beginGesture(event);
    const bool isOfGesture = event.id == hold_.finger() || !event.isFinger();
    if (gesture_ == Gesture::Idle || !isOfGesture) return;
    if (event.isOver()) return endGesture();

    if (gesture_ == Gesture::Deciding) {
        decide(event);
    } else if (gesture_ == Gesture::Scrolling && isScrollable()) {
        const double place = along(direction, event.position);
        motion_.pull(place - std::exchange(lastPlace_, place));
    }
}

void DragableScrollView::beginGesture(const TouchEvent& event) {
    gesture_ = Gesture::Deciding;
    focusChild_ = std::exchange(touchedItem_, {});
    lastPlace_ = along(direction, event.position);
    hold_.take(*this, event.id, [this] { endGesture(); });
    touches().setFocus(*handleGroup_, event.id);
    motion_.grab();
}

void DragableScrollView::decide(const TouchEvent& event) {
    const bool isHorizontal = direction == Axis::Horizontal;
    const Vec2 move = event.position - event.start;
    if (move.length() <= (isHorizontal && isScrollable() ? kDecideAfterHorizontal : kDecideAfter)) return;

    if (focusChild_ && (!isScrollable() || leadsOut(direction, move))) {
        gesture_ = Gesture::HandedOver;
        touches().setFocus(*focusChild_, event.id);
    } else {
        gesture_ = isScrollable() ? Gesture::Scrolling : Gesture::Spent;
        // A vertical list catches up with the move made so far.
        if (isHorizontal) lastPlace_ = event.position.x;
    }
}

void DragableScrollView::endGesture() {
    gesture_ = Gesture::Idle;
    hold_.letGo();
    if (isScrollable()) motion_.release();
}

bool DragableScrollView::onItemTouch(DisplayObject& item, const TouchEvent& event) {
    if (!isDragable()) return false;
    if (event.phase == TouchPhase::Began) touchedItem_ = item;
    if (event.phase != TouchPhase::Moved || gesture_ != Gesture::HandedOver || event.id != hold_.finger()) return false;

    gesture_ = Gesture::Idle;
    hold_.letGo();
    touches().releaseFocus(event.id);
    pullOut(item, event);
    return true;
}

void DragableScrollView::pullOut(DisplayObject& item, const TouchEvent& pull) {
    const Vec2 origin = item.localToContent();
    DisplayObject* object = attachNewItem_ ? attachNewItem_(item) : nullptr;
    if (!object) return;
    object->translate(object->parent()->contentToLocal(origin));

    const TouchEvent began{.id = pull.id, .position = origin, .start = origin, .time = pull.time, .target = object};
    if (specialDrag_) return specialDrag_(*object, {began, true});
    const DragHandler handler = onNewDragTouch_ ? onNewDragTouch_ : followFinger(dragRelease_);
    const auto listener = [&](bool isFake) {
        return [handler, object, isFake](const TouchEvent& event) { return handler(*object, {event, isFake}); };
    };
    TouchRecordMgr().addTableListener(*object, listener(false));
    // Through the books, which then have the finger on the new object.
    TouchRecordMgr().createTableListener(listener(true))(began);
}

}  // namespace tolvo::ui
