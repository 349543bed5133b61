/*
 * Lays out a grid of picture buttons on a dimmed panel and turns a tap into a call of the chosen
 * entry's callback. A tap normally closes the popup at once and passes no level. In test mode, an
 * entry with levels first opens a level list, and the popup stays until a level is picked there.
 * Both paths end in choose, which removes the popup and checks the owner before it calls.
 */
#include "menus/popups/entry_select.h"

#include <algorithm>

#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "ui/buttons/widget.h"
#include "ui/layout/layout.h"
#include "ui/pickers/level_pickers.h"
#include "ui/screens/popup.h"

namespace tolvo::menus {
namespace {

constexpr int kRows = 2;
constexpr int kColumns = 3;
constexpr double kMargin = 100;
constexpr double kCloseInset = 0.1;
constexpr double kPressedScale = 0.95;

std::string entryImage(std::string_view name) {
    return image(fmt::format("/scene/entry/{}.png", name));
}

// These names must match the entries' own names exactly; any other entry skips the level list even
// in test mode.
bool hasLevels(std::string_view name) {
    return name == "rescue" || name == "maze" || name == "coolrun";
}

class EntrySelect : public Group {
public:
    EntrySelect(Lifetime owner, const std::vector<SelectEntry>& entries) : owner_(std::move(owner)) {
        name = "entry select";
        ui::addDimLayer(*this);
        Group& panel = display::newGroup(*this);
        const Bounds base = Image().newImageRect(panel, entryImage("entryBase")).localBounds();
        ui::addCloseButton(panel, base, entryImage("selectClose"), kCloseInset,
                           ui::whenReleased([this] { removeSelf(); }));

        // Two rows of three hold six entries: of eight, the last two get no button, and an empty
        // list leaves just the panel and its close button.
        const int count = std::min(static_cast<int>(entries.size()), kRows * kColumns);
        // A negative growth shrinks the area, which keeps the cells off the panel's rim.
        const auto cells = ui::layoutSetting({.row = kRows, .column = kColumns, .area = base.grown(-kMargin)}, count);
        for (int index = 0; index < count; ++index) addEntry(panel, entries[index]).setPosition(cells[index].center());
        display::centerOnSceen(panel);
    }

private:
    DisplayObject& addEntry(Group& panel, const SelectEntry& entry) {
        return ui::newButton(panel, {.defaultImage = entryImage(entry.name),
                                     .overScale = kPressedScale,
                                     .onEvent = ui::whenReleased([this, entry] { onEntry(entry); })});
    }

    void onEntry(const SelectEntry& entry) {
        if (!APP().config.testMode || !hasLevels(entry.name)) return choose(entry, std::nullopt);
        ui::testLevel::createTestLevelList(*this, [this, entry](int level) { choose(entry, level); });
    }

    void choose(const SelectEntry& entry, std::optional<int> level) {
        removeSelf();
        // The popup stands on the stage and not inside its owner, so it can outlast it; that is
        // why the owner is checked at the moment of the choice.
        if (entry.callback && owner_.isAlive()) entry.callback(entry.name, level);
    }

    Lifetime owner_;
};

}  // namespace

Group& createEntrySelectPage(Lifetime owner, const std::vector<SelectEntry>& entries) {
    return stage().add<EntrySelect>(std::move(owner), entries);
}

}  // namespace tolvo::menus
