#pragma once

#include <string>
#include <vector>

#include "devtools/menus/developer_scene.h"
#include "foundation/utils/toggler.h"

namespace tolvo::devtools {

/// The removable paged list demo: fifty numbered cells in pages of sixteen, and a mode in which each cell has a
/// delete button. A deleted cell's followers slide back one place; once the deletes stop, the grid is laid out
/// afresh. Deleting the last item leads back to the menu.
class SceneRemoveablePagerSlider : public DeveloperScene {
public:
    static constexpr int kItemCount = 50;
    /// How long the followers slide, and how long after the last delete the grid is laid out again.
    static constexpr double kSlideMs = 200;

    const std::vector<std::string>& items() const { return items_; }

private:
    void onCreate() override;
    DisplayObject& newCell(const ui::GridCell& cell);
    void deleteCell(DisplayObject& cell);
    void settle();

    std::vector<std::string> items_;
    Handle<ui::PagerSlideView> grid_;
    Toggler<bool> deleteMode_{true, false};
    bool isDeleteMode_ = false;

    /// A run of quick deletes: the places of the grid's cells, and the objects that now stand in them.
    struct Burst {
        std::vector<Vec2> places;
        std::vector<Handle<DisplayObject>> cells;
    };
    std::optional<Burst> burst_;
    Timer settling_;
};

}  // namespace tolvo::devtools
