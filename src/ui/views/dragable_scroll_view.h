#pragma once

#include <functional>
#include <vector>

#include "ui/components/finger_hold.h"
#include "ui/components/press_component.h"
#include "ui/views/outlined_view.h"
#include "ui/views/scroll_motion.h"

namespace tolvo::ui {

/// A touch of an object that was pulled out of a list.
struct DragTouch : TouchEvent {
    /// The Began that the list makes up as it hands the finger over. It lies on the item's origin.
    bool fake = false;
};

/// Answers whether it handled the touch. It takes the finger's focus at Began.
using DragHandler = std::function<bool(DisplayObject& object, const DragTouch&)>;

/// A strip of items that scrolls under a finger. A finger that leaves an item across the strip, upwards out of a
/// horizontal list or rightwards out of a vertical one, drags a new object away and leaves the item where it is.
///
///     auto& list = newHorizontalList(parent, size, {.leading = 150, .trailing = 100});
///     list.setContent(layer, cards);
///     list.attachNewCardRender([this](DisplayObject& card) { return &newPiece(card.name); });
///     list.onNewDragTouch([this](DisplayObject& piece, const DragTouch& event) { return drag(piece, event); });
///     list.render();
///
/// It follows one finger, the last to go down. Items count from 0.
class DragableScrollView : public OutlinedView {
public:
    using Items = std::vector<Handle<DisplayObject>>;
    using ItemMaker = std::function<DisplayObject&(int index, DragableScrollView&)>;
    /// Makes the object that is dragged in an item's stead, in any group; null refuses. The list then moves it by
    /// the item's place on screen, and it is the caller's from there on.
    using DragObjectMaker = std::function<DisplayObject*(DisplayObject& item)>;

    DragableScrollView(Size size, Axis direction, Padding padding = {}, int recordNum = 0);

    const Axis direction;
    /// It may be changed at any time; `scrollToProperPosition` then settles the content.
    Padding padding;

    /// The group that holds the items and scrolls. `render` puts a hidden touch area at the back of it.
    Group& handleGroup() const { return *handleGroup_; }
    /// Takes a ready-made layer for the item group, and moves it along the list until its leading edge lies on the
    /// list's. The items may lie at any depth in it.
    void setContent(Group& layer, Items items);
    /// For a list without such a layer: `render` makes `recordNum` items with this, and lines them up.
    void attachCardRender(ItemMaker make) { attachItem_ = std::move(make); }

    void attachNewCardRender(DragObjectMaker make) { attachNewItem_ = std::move(make); }
    /// The touch handler of every new object. Without one, the object just follows its finger.
    void onNewDragTouch(DragHandler handler) { onNewDragTouch_ = std::move(handler); }
    /// Gets each new object and its made-up Began, in place of any touch handler.
    void dealWithSpecialDrag(std::function<void(DisplayObject&, const DragTouch&)> take) {
        specialDrag_ = std::move(take);
    }
    /// Hears every event of the item group, before the list acts on it.
    void attachAllTouchCallBack(TouchCallback callback) { onAllTouch_ = std::move(callback); }

    /// Brings the list to life, with the content's present place as its leading end.
    void render();
    /// The same for a list that only scrolls. A horizontal one tells `onMoved` of each move.
    void addTableViewTouchListener(TouchCallback onMoved = {});
    /// The same for a list that stands still, and only tells of each finger's lift.
    void addPencilViewListener(TouchCallback onEnded);
    /// For a caller that has moved the item group since.
    void resetBounds() { motion_.reset(*handleGroup_); }

    void setListScrollable(bool isOn) { isScrollable_ = isOn; }
    bool isScrollable() const { return isScrollable_ && !motion_.isRolling(); }
    void setItemDragable(bool isOn) { isDragable_ = isOn; }
    bool isDragable() const { return isDragable_ && !motion_.isRolling(); }
    /// Whether an object without a handler of the caller's stays where it is first dropped.
    void setReleaseEvent(bool isOn) { dragRelease_ = isOn; }
    /// The gap between the items that the list lines up. Items that are there already move further apart by it.
    void setSeparate(double gap);

    /// Slides the content in from its trailing end. Until `done`, nothing scrolls and nothing is pulled out.
    void roll(double delay, double duration, Callback done = {}) { motion_.roll(delay, duration, std::move(done)); }
    /// Stops the content and brings it back from beyond an end. Nothing happens while the list cannot scroll.
    void scrollToProperPosition();

    const Items& getList() const { return itemList_; }
    /// Null for an index that the list lacks, for which the next four do nothing.
    DisplayObject* getItem(int index) const;
    void handlItem(int index, const std::function<void(DisplayObject&)>& handle) const;
    /// A locked item is never pulled out; a finger on it scrolls.
    void lockItem(int index) const;
    void unlockItem(int index);
    /// The later items move up in the list, but not on screen.
    void removeOneObject(int index);
    /// Removes every item.
    void destroy();

    /// Slides a dragged object to `originPos`, and removes it.
    static void destroyDragObject(DisplayObject& object, Vec2 originPos);
    /// Puts the object behind the items; with `stretch`, at the list's size.
    void addListBkg(bool stretch, DisplayObject& background);

private:
    enum class Gesture { Idle, Deciding, Scrolling, HandedOver, Spent };

    void lineUpItems();
    void listenToGroup(TouchCallback listener);
    void onGroupTouch(const TouchEvent& event);
    void beginGesture(const TouchEvent& event);
    void decide(const TouchEvent& event);
    void endGesture();
    bool onItemTouch(DisplayObject& item, const TouchEvent& event);
    void pullOut(DisplayObject& item, const TouchEvent& pull);

    const int recordNum_;
    ScrollMotion motion_;
    Handle<Group> handleGroup_;
    Items itemList_;
    Handle<DisplayObject> touchArea_;
    Connection groupListener_;

    ItemMaker attachItem_;
    DragObjectMaker attachNewItem_;
    DragHandler onNewDragTouch_;
    std::function<void(DisplayObject&, const DragTouch&)> specialDrag_;
    TouchCallback onAllTouch_;
    double sep_ = 0;
    bool isScrollable_ = true;
    bool isDragable_ = true;
    bool dragRelease_ = true;

    Gesture gesture_ = Gesture::Idle;
    FingerHold hold_;
    /// The item that a Began has just passed on its way to the item group, and the one that the gesture began on.
    Handle<DisplayObject> touchedItem_;
    Handle<DisplayObject> focusChild_;
    /// Where along the list the finger last moved the content.
    double lastPlace_ = 0;
};

inline DragableScrollView& newHorizontalList(Group& parent, Size size, Padding padding = {}, int recordNum = 0) {
    return parent.add<DragableScrollView>(size, Axis::Horizontal, padding, recordNum);
}

inline DragableScrollView& newVerticalList(Group& parent, Size size, Padding padding = {}, int recordNum = 0) {
    return parent.add<DragableScrollView>(size, Axis::Vertical, padding, recordNum);
}

}  // namespace tolvo::ui
