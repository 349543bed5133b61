/*
 * Makes a drag-out list in `parent`, gives it the children of `content` as items and returns it
 * already rendered.
 */
#include "ui/views/scroll_view.h"

#include "foundation/graphics/display_ext.h"

namespace tolvo::ui::ui_new {

DragableScrollView& newScrollView(Group& parent, const ScrollViewOptions& options, Group& content) {
    auto& list = parent.add<DragableScrollView>(options.size, options.direction, options.padding);
    // The options say what is off and the setters what is on, so both are negated.
    list.setListScrollable(!options.scrollDisabled);
    list.setItemDragable(!options.dragDisabled);
    display::centeringTranslateTo(content, {});
    const std::vector<DisplayObject*> items = content.children();
    list.setContent(content, {items.begin(), items.end()});
    list.render();
    return list;
}

}  // namespace tolvo::ui::ui_new
