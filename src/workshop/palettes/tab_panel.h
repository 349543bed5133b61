#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/display/group.h"

namespace tolvo::workshop {

/// A palette's tabs, stacked upwards from the panel's origin and counted from 0. The chosen one sticks out.
class TabPanel : public Group {
public:
    static constexpr int kTabs = 4;
    using SelectHandler = std::function<void(int tab)>;

    /// The icons are the pictures of this name, with the numbers 1 to 4 after it.
    explicit TabPanel(std::string_view iconName);

    void attachSelect(SelectHandler handler) { onSelect_ = std::move(handler); }
    /// Shows a tab as the chosen one, without the handler.
    void selectByIndex(int tab);

private:
    std::vector<Handle<DisplayObject>> tabs_;
    SelectHandler onSelect_;
};

/// Bricks, wheels, lights and windows.
TabPanel& createSelectPanel(Group& parent);
TabPanel& createPastersSelectPanel(Group& parent);

}  // namespace tolvo::workshop
