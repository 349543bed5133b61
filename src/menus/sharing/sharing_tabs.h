#pragma once

#include <map>

#include "ui/buttons/switch_button.h"

namespace tolvo::menus {

/// The numbers are those of the tabs' pictures, less one.
enum class SharingTab { Newest = 1, Downloaded, Best, Own };

/// The four tabs of the sharing screen, of which one is selected: at first, Newest.
class SharingTabs : public Group {
public:
    /// They stand at this height on screen.
    explicit SharingTabs(double y);

    /// A tab other than the selected one was tapped, and is selected now.
    Event<SharingTab> onSelect;

    Vec2 placeOf(SharingTab tab) const { return tabs_.at(tab)->localToContent(); }

private:
    ui::SwitchButton& addTab(SharingTab tab, const char* tabName);
    void showSelected(SharingTab selected) const;

    std::map<SharingTab, Handle<ui::SwitchButton>> tabs_;
};

}  // namespace tolvo::menus
