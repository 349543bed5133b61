#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/base_scene.h"

namespace tolvo::devtools {

/// The font of a developer label: the game's own for plain letters, one with the Chinese glyphs where a label
/// needs them.
FilePath labelFont(std::string_view text);

/// An entry of a developer menu: its label, and the screen that it opens from the menu's page.
struct MenuEntry {
    std::string label;
    std::function<ui::SceneDescriptor(ui::scene_info::PageNo)> open;
};

/// The base of the developer screens: what they share in building their pages.
class DeveloperScene : public ui::BaseScene {
public:
    static constexpr int kReleasesForDeveloperMode = 10;

    /// A round pink button with a white label and a black edge, its top-left corner at the parent's origin.
    /// `onEnded` hears the end of a touch on it.
    static Group& createTextButton(Group& parent, const std::string& label,
                                   std::function<void(const TouchEvent&)> onEnded, double labelSize = 64);
    /// Three rows of three, between margins of 50 at the sides.
    static ui::PagerSlideView& addSlideViewWithDotPager(Group& parent, int count);
    /// Three rows of three, between margins of 100 above and below.
    static ui::PagerSlideView& addSlideViewWithNumberPager(Group& parent, int count);

    /// The hidden button at the bottom left: from its tenth release on, each release switches developer mode on.
    static ui::ButtonView& addDeveloperModeButton(Group& parent, int& releases);
    /// The share button at the top left. Its release shows the parental gate, whose right answer opens the store's
    /// page of the deployment; without one it opens nothing and says why.
    static ui::ButtonView& addShareButton(Group& parent, Callback onPress = {});

    /// The back button of a developer screen: it fades back to the test menu, on the given page.
    static ui::ButtonView& addBackToMenu(Group& parent, ui::scene_info::PageNo pageNo = {});

    /// Opens the descriptor at once, or logs and stays when no screen of that name is registered.
    static void openIfThere(const ui::SceneDescriptor& descriptor);
    /// Writes the params that the screen was entered with to the debug log.
    void logInfo(std::string_view heading) const;
};

/// A menu of labelled tiles, one for each entry, on a background of the menus' yellow.
class DeveloperMenu : public DeveloperScene {
protected:
    /// The recorder menu carries the share button.
    DeveloperMenu(std::vector<MenuEntry> entries, bool hasShareButton)
        : entries_(std::move(entries)), hasShareButton_(hasShareButton) {}

private:
    void onCreate() override;
    DisplayObject& newCell(const MenuEntry& entry);

    std::vector<MenuEntry> entries_;
    bool hasShareButton_;
    Handle<ui::PagerSlideView> grid_;
    int developerReleases_ = 0;
};

}  // namespace tolvo::devtools
