#pragma once

#include "devtools/menus/developer_scene.h"

namespace tolvo::devtools {

/// The drag-out list demo: a strip of fifty cards, any of which a finger pulls up out of the strip as a picture
/// that stays where it is dropped.
class SceneDragableScrollView : public DeveloperScene {
public:
    static constexpr int kCardCount = 50;

private:
    void onCreate() override;
    DisplayObject& newCard(int index);
    DisplayObject* newDraggedCard(DisplayObject& card);
    bool dragCard(DisplayObject& picture, const ui::DragTouch& event);

    Handle<Group> dropGroup_;
};

}  // namespace tolvo::devtools
