/*
 * Checks how planted editor layouts turn into palettes of cards, and how the free build toolbar
 * hands those cards out. The fixture points the engine at a resource folder of its own, and its
 * constructor fills that folder with a picture, layouts and a sprite document. One test loads
 * layouts straight onto the stage. The other drives the toolbar with simulated touches and reads
 * the names of the pieces that land in the workbench's temporary group.
 */
#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "foundation/config/screen_metrics.h"
#include "level_doc/nodes/sprite.h"
#include "level_doc/runtime.h"
#include "tests/car/support/car_test.h"
#include "tests/engine/support/mirror_folder.h"
#include "tools/baker/documents/level_documents.h"
#include "workshop/free/free_build_toolbar.h"
#include "workshop/palettes/editor_layers.h"

namespace tolvo::workshop {
namespace {

using level_doc::SpriteInfo;

constexpr const char* kFolder = "assets/levels/blocks";
constexpr const char* kBrick = "blocks-block-white-1";
constexpr const char* kRedBrick = "blocks-block-red-1";
constexpr const char* kWheel = "equips-tire-1-3";
constexpr const char* kOtherWheel = "equips-tire-2-3";

/// The shipped resources, and beside them a few layouts of the level editor's. Only the red brick has an icon.
class EditorPalette : public car::CarTest {
protected:
    // The base class is built before the members below exist, so the function it is given has to
    // be static.
    EditorPalette() : CarTest(useOwnResources) {
        plant("sprites/icons.png", encodePng(Bitmap(100, 100, {255, 0, 0, 255})));
        plantLayout("1", "blocks", {kBrick});
        plantLayout("3", "equips", {"equips-light-red-2"});
        plantLayout("4", "equips", {"equips-window-white-1"});
        for (const char* key : {"2", "2_1", "2_2", "2_3"}) plantLayout(key, "equips", {kWheel, kOtherWheel});
        addIcon("blocks_red", kRedBrick);
        // This comes last because plantLayout and addIcon keep adding to `icons_`; a sheet added
        // after this line would be absent from the document.
        plant("sprites/blocks.sprites", baker::spriteDocumentText(icons_));
    }

private:
    static void useOwnResources(EngineOptions& options) {
        const std::string own = options.folders.documents + "/resources";
        // The exchange installs the new folder and gives back the old one, which mirrorFolder
        // needs beside it.
        mirrorFolder(std::exchange(options.folders.resources, own), own, kFolder);
    }

    // ASSERT_TRUE returns from its function, which a constructor does not allow. Here a failure
    // ends this one call and fails the test, but the constructor carries on.
    static void plant(const std::string& name, const std::string& bytes) {
        const FilePath path = FilePath{"resources", BaseDir::Documents} / kFolder / name;
        ASSERT_TRUE(files().makeFolders(path.parent()));
        ASSERT_TRUE(files().write(path, bytes));
    }

    void addIcon(const std::string& sheetName, const std::string& piece) {
        // The first piece of a sheet creates it and later ones join it. The wheels are planted
        // under four keys, and each repeat merely replaces the same entry.
        level_doc::SheetInfo& sheet = icons_.sheets[sheetName];
        sheet.image = "icons.png";
        sheet.size = {100, 100};
        sheet.sprites[piece] = std::make_shared<SpriteInfo>(SpriteInfo{.frame = {0, 0, 100, 100}});
    }

    /// The pieces stand 300 apart.
    void plantLayout(const std::string& key, const std::string& sheet, const std::vector<std::string>& pieces) {
        std::vector<level_doc::NodeInfo> nodes;
        for (const std::string& piece : pieces) {
            addIcon(sheet, piece);
            // The size is read before the node is added, so the first piece stands at 0 and the
            // second at 300.
            nodes.emplace_back(std::make_shared<SpriteInfo>(
                SpriteInfo{.uniqueName = piece,
                           .spriteName = piece,
                           .sheetName = sheet,
                           .documentName = "blocks.sprites",
                           .sheetImage = "icons.png",
                           .texture = {.position = {300.0 * static_cast<double>(nodes.size()), 0}}}));
        }
        plant("layout" + key + ".level", baker::levelText({.layers = {{{"MAIN_LAYER"}, nodes}}}));
    }

    level_doc::Runtime runtime_;
    level_doc::SpriteDocumentInfo icons_;
};

TEST_F(EditorPalette, ALayoutsSpritesBecomeCardsAndTheLayoutGoes) {
    const int objects = stage().numChildren();
    const std::vector<Handle<PaletteLayer>> sizes = loadAllWheels(stage());
    ASSERT_EQ(sizes.size(), 3U);
    // Three more children than before: the palette layers stay, the layouts they were read from do
    // not.
    EXPECT_EQ(stage().numChildren(), objects + 3);
    EXPECT_TRUE(sizes[0]->isVisible && !sizes[1]->isVisible && !sizes[2]->isVisible);
    ASSERT_EQ(sizes[0]->cards().size(), 2U);
    EXPECT_EQ(sizes[0]->cards()[1]->name, kOtherWheel);
    EXPECT_EQ(sizes[0]->cards()[1]->contentBounds(), Bounds::around({150, 0}, {120, 120}));
    EXPECT_THROW(loadBlocksLayout(stage(), "9"), Error);
}

TEST_F(EditorPalette, HandsOutBricksInTheChosenColourAndOffersSizesBesideItsWheels) {
    Workbench bench;
    bench.sndMgr.init();
    auto& toolbar = stage().add<FreeBuildToolbar>(bench, [](car::Piece&, const TouchEvent&) { return true; });
    bench.tempGroup = display::newGroup(stage());
    toolbar.dismissHint();
    sim::waitMs(2000);
    // Drags a card 600 up from its centre and names the newest piece in the temporary group. If
    // the card is not found, value() throws and the test fails here.
    const auto pull = [&bench](const char* card) {
        const Vec2 from = sim::findLeaf(card).value().center();
        sim::drag(from, from - Vec2{0, 600});
        return bench.tempGroup->children().back()->name;
    };

    sim::tapOn("color-blue");
    EXPECT_EQ(pull("blocks-block-blue-1"), "blocks-block-blue-1") << "without an icon it keeps the layout's picture";
    clearChildren(*bench.tempGroup);
    sim::tapOn("color-red");
    // The cast gives null for another kind of object, hence the check before the sheet name. That
    // name proves the icon is used, as the fixture puts the red brick in `blocks_red` alone.
    const auto* icon = dynamic_cast<level_doc::LDSprite*>(sim::findLeaf(kRedBrick).value().object.get());
    EXPECT_TRUE(icon && icon->sdSheetName() == "blocks_red");
    EXPECT_FALSE(sim::findLeaf("dian-1.png"));

    sim::tapOn("ka-icon-2");
    sim::waitMs(500);
    EXPECT_EQ(pull(kOtherWheel), kOtherWheel);
    const sim::Leaf smallest = sim::findLeaf("dian-1.png").value();
    EXPECT_TRUE(SCREEN_BOUNDS().encloses(smallest.bounds) && !toolbar.getBounds().intersects(smallest.bounds));
    // A size button is known by its picture: after the tap `dian-2.png` has to stand exactly where
    // `dian-1.png` stood.
    sim::tap(smallest.center());
    EXPECT_EQ(sim::findLeaf("dian-2.png").value().bounds, smallest.bounds) << "the one that is chosen";
}

}  // namespace
}  // namespace tolvo::workshop
