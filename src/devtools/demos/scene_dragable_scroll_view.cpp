/*
 * Shows a horizontal list of numbered cards from which pictures can be dragged out and dropped
 * anywhere on the scene. The list asks the scene for its cards and for the picture that stands in
 * for a dragged one, and hands it the touches of that picture. Dragged pictures live in a group of
 * their own, apart from the list's.
 */
#include "devtools/demos/scene_dragable_scroll_view.h"

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kGreen = "#00ff45ff";
constexpr const char* kCardPicture = "/scene/scene/t1.png";
constexpr double kListMargin = 600;
constexpr double kListHeight = 160;
constexpr double kFirstCardOffset = 60;
constexpr Size kCardSize{160, 160};
constexpr double kThumbnailScale = 0.5;
constexpr double kNumberSize = 64;
constexpr double kCardGap = 20;
constexpr double kFrameWidth = 20;

/// Where a dragged card's finger last was, in its parent.
struct Grip : Owner {
    Vec2 last;
};

}  // namespace

void SceneDragableScrollView::onCreate() {
    display::addFullScreenColorBackground(view(), hexColor(kGreen));
    addBackToMenu(view());
    // The list's group is made before the drop group, so that dropped pictures are drawn over the
    // list.
    Group& listGroup = display::newGroup(view());
    dropGroup_ = display::newGroup(view());

    // The width follows the screen: an `AW` of 1920 leaves 1320 for the list.
    ui::DragableScrollView& list = addDragListView(listGroup, {screen().AW - kListMargin, kListHeight},
                                                   ui::Axis::Horizontal, kCardCount, {.leading = kFirstCardOffset});
    list.setPosition({screen().CX, screen().CY});
    // The callbacks hold a bare `this`, so the scene has to outlive the list's use of them. They
    // are attached before `render`, so that any card it asks for can be made.
    list.attachCardRender([this](int index, auto&) -> DisplayObject& { return newCard(index); });
    list.attachNewCardRender([this](DisplayObject& card) { return newDraggedCard(card); });
    list.onNewDragTouch(
        [this](DisplayObject& picture, const ui::DragTouch& event) { return dragCard(picture, event); });
    list.setListScrollable(true);
    list.render();
    list.setSeparate(kCardGap);
    list.showStroke(true, kFrameWidth);
    list.setReleaseEvent(false);
}

DisplayObject& SceneDragableScrollView::newCard(int index) {
    Group& card = display::newGroup(view());
    // The index counts from 0, the name and the label from 1.
    card.name = fmt::format("card {}", index + 1);
    display::newRect(card, {}, kCardSize);
    Image().newImageRect(card, image(kCardPicture)).setScale(kThumbnailScale);
    display::newText(card, {.text = std::to_string(index + 1),
                            .fontSize = kNumberSize,
                            .color = hexColor(kGreen),
                            .align = TextAlign::Center});
    return card;
}

DisplayObject* SceneDragableScrollView::newDraggedCard(DisplayObject& card) {
    Picture& picture = Image().newImageRect(*dropGroup_, image(kCardPicture));
    // Just the picture, without the card's frame and number, and at full scale, not the
    // thumbnail's. The third card gives "dragged card 3".
    picture.name = "dragged " + card.name;
    return &picture;
}

bool SceneDragableScrollView::dragCard(DisplayObject& picture, const ui::DragTouch& event) {
    Grip& grip = picture.attachOnce<Grip>();
    // Measured in the parent's coordinates, which `translate` works in, so the picture keeps up
    // with the finger even if the parent is scaled.
    const Vec2 place = picture.parent()->contentToLocal(event.position);
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(picture, event.id);
    } else if (event.isOver()) {
        touches().releaseFocus(event.id);
        // A card stays where it is dropped, above the list.
        display::changeParent(picture, *dropGroup_);
    } else {
        // Moves by the finger's step since the last event, so the picture does not jump to centre
        // itself under the finger: from 100 to 108 it moves by 8.
        picture.translate(place - grip.last);
    }
    // Also set at the first touch, which gives the first move its starting point and replaces a
    // place left by an earlier drag.
    grip.last = place;
    return true;
}

}  // namespace tolvo::devtools
