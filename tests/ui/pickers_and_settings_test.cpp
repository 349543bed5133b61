/*
 * Exercises the two level lists that open over a view, the paint list and its bar, the proxy that
 * reports reads and writes, and the settings boxes kept in files. Callbacks leave short notes, and
 * heard() gives those gathered since it was last read, so each check covers only the steps just
 * before it. The box tests store values under a name and open the same name again to see what was
 * kept.
 */
#include <nlohmann/json.hpp>

#include "engine/files/digest.h"
#include "engine/files/files.h"
#include "foundation/graphics/image.h"
#include "tests/ui/buttons/button_rig.h"
#include "ui/pickers/level_pickers.h"
#include "ui/settings/game_settings.h"
#include "ui/settings/setting_ext.h"
#include "ui/settings/track.h"

namespace tolvo::ui {
namespace {

using LevelPickers = ButtonRig;
using Settings = ButtonRig;

TEST_F(LevelPickers, EachGivesItsNumberOrNothingAndLeavesTheScreenAsItWas) {
    const std::pair<decltype(&testLevel::createTestLevelList), int> pickers[] = {
        {testLevel::createTestLevelList, 20}, {test_level_select::createTestLevelList, 49}};
    const Vec2 corner{screen().L + 50, screen().B - 50};
    newButton(view, named("beneath", corner));
    // Taken after the button is made and before a list opens, so equal counts later mean that a
    // list leaves nothing of its own behind.
    const EngineCounts before = Engine::get().counts();

    for (const auto& [open, last] : pickers) {
        const auto onPick = [&](int level) {
            // Looks for the close button at the moment of the pick: "20 gone" means the list was
            // already down when its caller was told.
            note(fmt::format("{} {}", level, sim::findLeaf("close") ? "up" : "gone"));
        };
        open(view, onPick);
        EXPECT_FALSE(sim::findLeaf(std::to_string(last + 1)));
        sim::tap(corner);
        // The finger goes down on a level but comes up in the corner, which must not count as a
        // pick.
        sim::drag(sim::findLeaf("1")->center(), corner);
        sim::tapOn("close");
        EXPECT_EQ(heard(), "");

        open(view, onPick);
        sim::tapOn(std::to_string(last));
        EXPECT_EQ(heard(), fmt::format("{} gone", last));
        EXPECT_EQ(Engine::get().counts(), before);
    }
}

TEST_F(LevelPickers, APickerOutlivesItsCallerWithoutCallingIt) {
    test_level_select::createTestLevelList(view, [this](int) { note("picked"); });
    // The list stays up and can still be tapped, but the callback must not run once the view it
    // was opened with is gone.
    view.removeSelf();
    sim::tapOn("7");
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(sim::findLeaf("close"));
}

TEST_F(Settings, EveryPaintShipsAndTheBarStartsLightBlue) {
    const TableViewList& list = APP().config.tableViewList;
    ASSERT_EQ(list.brushesList.size(), 11);
    // The bar spans the safe area but for 100 at each side, in twelve places.
    EXPECT_EQ(list.toolbarWidth, screen().RW - 200);
    for (const BrushEntry& paint : list.brushesList) {
        EXPECT_EQ(Image().listedSize(image("/scene/draw/" + paint.defaultImage + ".png")).width, list.imageRealWidth);
        EXPECT_EQ(paint.selected, paint.color == "00ccff");
        EXPECT_EQ(paint.size, (Size{std::floor(list.toolbarWidth / 12), 110}));
    }
    // (3644 - 200) / 12 = 287.
    EXPECT_EQ(TableViewList::forScreenWidth(3644).brushesList.front().size, (Size{287, 110})) << "the desktop's";
}

TEST_F(Settings, AProxyAnnouncesEachWriteAndRead) {
    std::map<std::string, int> target;
    auto proxy = tracking::track(
        target,
        [this](auto&, const std::string& key, auto value) { note(fmt::format("{}?{}", key, value.value_or(-1))); },
        [this](auto&, const std::string& key, int value) { note(fmt::format("{}={}", key, value)); });
    proxy.set("a", 3);
    EXPECT_EQ(proxy.get("a"), 3);
    // A key that was never set is announced as -1 through value_or, and reading it must not insert
    // it into the map.
    EXPECT_EQ(proxy.get("b"), std::nullopt);
    EXPECT_EQ(heard(), "a=3 a?3 b?-1");
    EXPECT_THAT(target, testing::ElementsAre(testing::Pair("a", 3)));
}

TEST_F(Settings, ABoxKeepsWhatItHasAndGainsMissingDefaults) {
    SettingsBox box = user_settings();
    box.set("open_app_times", 4);
    ASSERT_TRUE(box.save());
    box = createSetting({{"open_app_times", 0}, {"name", "x"}}, "usr", "");
    // The stored 4 wins over the default 0. The next line opens the box anew, to show that the
    // added name was stored without a call to save().
    EXPECT_EQ(box.get("open_app_times"), 4);
    EXPECT_EQ(SettingsBox("usr", "").get("name"), "x");
    EXPECT_THROW(SettingsBox("../usr", ""), Error);
}

TEST_F(Settings, ABoxThatFailsItsCheckIsSetAside) {
    EXPECT_THAT(keyedSha512("Jefe", "what do ya want for nothing?"), testing::StartsWith("164b7a7bfcf819e2e395fbe7"));
    const FilePath file{"stars.box", BaseDir::Documents};
    createSetting({{"stars", 2}}, "stars", "salt");
    EXPECT_EQ(SettingsBox("stars", "pepper").get("stars"), Json());

    Json edited = json::load(file);
    // Only the value changes, so the file no longer passes its check: the caller gets the default
    // 0, not 99, and the edited file is kept under another name.
    edited["values"]["stars"] = 99;
    ASSERT_TRUE(files().write(file, json::encode(edited)));
    EXPECT_EQ(createSetting({{"stars", 0}}, "stars", "salt").get("stars"), 0);
    EXPECT_EQ(json::load({"stars.box@damaged", BaseDir::Documents}), edited);
}

}  // namespace
}  // namespace tolvo::ui
