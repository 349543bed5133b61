/*
 * Checks what a piece's name alone decides, such as its type, size factor, picture and successor,
 * and how names and grid places become pieces on the stage. The tests of names and of the grid
 * work on plain values. Those that build pieces or read the lock table use the fixture for its
 * stage or its home folder. An unknown name is reported by throwing or by an empty result, and
 * neither way may leave a piece behind.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "car/catalogue/blocks_compatibility.h"
#include "car/catalogue/config.h"
#include "car/catalogue/equip_names.h"
#include "car/catalogue/outline_group.h"
#include "engine/display/mesh.h"
#include "engine/files/files.h"
#include "tests/car/support/car_test.h"

namespace tolvo::car {
namespace {

using Catalogue = CarTest;

// A trailing -s or -m sets the factor and is cut from the picture's name, so equips-tire-3-2-m
// uses the picture equips-tire-3-2 at 0.75. In pasters-letter-nil-s the same ending belongs to the
// name: the factor stays 1 and the picture keeps it.
TEST(PieceNames, GiveTheKindTheSizeAndThePicture) {
    const struct {
        const char* name;
        // Not read from one word: pasters-tire-nil-1 is a Paster in spite of its tire, and so is
        // equips-paster-nil-1 in spite of its first part.
        BlockType type;
        double factor;
        const char* picture;
        bool isTraced;
    } cases[] = {
        {"blocks-block-white-9", BlockType::Block, 1, "blocks/blocks-block-white-9", true},
        {"blocks-block-white-9-s", BlockType::Block, 0.5, "blocks/blocks-block-white-9", true},
        {"equips-tire-3-2-m", BlockType::Wheel, 0.75, "equips/equips-tire-3-2", false},
        {"equips-window-grey-4", BlockType::Block, 1, "equips/equips-window-grey-4", false},
        {"equips-paster-nil-1", BlockType::Paster, 1, "equips/equips-paster-nil-1", false},
        {"pasters-tire-nil-1", BlockType::Paster, 1, "pasters/pasters-tire-nil-1", false},
        {"pasters-letter-nil-s", BlockType::Paster, 1, "pasters/pasters-letter-nil-s", false},
        {"blocks-block--9", BlockType::Block, 1, "blocks/blocks-block--9", false},
        {"", BlockType::Block, 1, "/", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(config::getBlockType(each.name), each.type);
        EXPECT_EQ(config::getBlockScaleExt(each.name), each.factor);
        EXPECT_EQ(config::getBlockPath(each.name), fmt::format("assets/images/scene/draw/blocks/{}.png", each.picture));
        EXPECT_EQ(config::checkPolygonalBlock(each.name), each.isTraced);
    }
}

TEST(PieceNames, OfTheFirstVersionHaveSuccessors) {
    // An empty successor means that the piece is gone, while a name that needs no change comes
    // back as it is. Callers must keep the two apart.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"blocks-block-red-7", "blocks-block-red-10"},
        {"blocks-car-dark_blue-2", "blocks-car-dark_blue-2"},
        {"blocks-block-white-26", std::nullopt},
        {"equips-light-yellow-6", "equips-back-light-yellow"},
        {"equips-light-blue-1", std::nullopt},
        {"equips-tire-14-1", "equips-tire-14-3"},
        {"equips-tire-16-2", "equips-tire-1-3"},
        {"pasters-animal-wolf-7", "pasters-character-animal-wolf"},
        {"pasters-letter-nil-m", "pasters-letter-nil-m"},
        {"pasters-star-nil-37", std::nullopt},
        {"blocks", std::nullopt},
    };
    for (const auto& [before, now] : cases) EXPECT_EQ(getRealName(before), now) << before;
}

TEST(PieceNames, TellEquipment) {
    EXPECT_EQ(checkEquip("equips-light-green-3"), EquipKind::LightGreen);
    EXPECT_EQ(checkEquip("equips-light-red-2"), EquipKind::LightRed);
    EXPECT_EQ(checkEquip("pasters-new-yanchong-2"), EquipKind::Stack2);
    // The first part counts: blocks-light-red-2 is no light, though equips-light-red-2 is.
    for (const char* name :
         {"equips-tire-3-2", "equips-window-grey-4", "pasters-star-nil-37", "blocks-light-red-2", "equips"}) {
        EXPECT_FALSE(checkEquip(name)) << name;
    }
}

TEST(BaseGrid, CountsOutwardFromItsOrigin) {
    BaseGrid grid({100, 100}, {63, 47});
    EXPECT_EQ(grid.getIndexInPostion({100, 100}), (CellId{0, 0}));
    // A CellId is row first, then column. A point on a far edge still belongs to the nearer cell:
    // 63 to the right is column 1, while 48 down is past 47 and so row 2. Above or left of the
    // origin the numbers are negative, and 0 is the origin itself.
    EXPECT_EQ(grid.getIndexInPostion({163, 148}), (CellId{2, 1}));
    EXPECT_EQ(grid.getGridPosition({101, 101}), (Vec2{131.5, 123.5}));
    EXPECT_EQ(grid.getGridPosition({99, 99}), (Vec2{68.5, 76.5}));
    EXPECT_EQ(grid.gridInPosition({300, 99}).id.text(), "-1,4");
    // The same object, not an equal one: a cell found by place and by number is stored once.
    EXPECT_EQ(&grid.gridInPosition({300, 99}), &grid.gridInIndex(CellId::parse("-1,4").value()));

    grid.cacheGrids({63 * 2.5, 47 * 2.6});
    // The 1 is the cell at -1,4 from the lookups above; the call adds two times three.
    EXPECT_EQ(grid.blocks().size(), 1U + 2 * 3);
}

TEST_F(Catalogue, ABrickStandsOnItsFootprintWithItsStudsAbove) {
    Piece& studded = config::createMeshBlock(stage(), "blocks-block-red-1", config::liveCell());
    // A new piece is centred on the origin. Once placed, its position is its footprint's lower
    // left corner, with y growing downwards.
    EXPECT_EQ(studded.contentBounds().center(), Vec2{});
    studded.setPosition({0, 0});
    // The picture is 178 * 47 / 75 = 111.55 high but the footprint is two rows, 94, so the studs
    // rise about 17.55 above it.
    EXPECT_NEAR(studded.contentBounds().yMin, -178 * 47 / 75.0, 1e-9);
    EXPECT_EQ(studded.contentBounds().at(Vec2{1, 1}), (Vec2{252, 0}));
    EXPECT_EQ(dynamic_cast<Mesh&>(studded.view()).vertex(3), (Vec2{252, 94}));

    Piece& flat = config::createMeshBlockThumb(stage(), "blocks-block-red-34", config::liveCell());
    EXPECT_EQ(flat.localBounds(), (Bounds{0, -94, 126, 0}));
    EXPECT_EQ(flat.view().file().name, "assets/levels/blocks/images/blocks/blocks-block-red-34.png");

    EXPECT_DOUBLE_EQ(config::createBlockIcon2(stage(), "blocks-block-red-34")->contentHeight(), 60);
    EXPECT_DOUBLE_EQ(config::createBlockIcon2(stage(), "equips-tire-1-3")->contentHeight(), 200);
}

TEST_F(Catalogue, ANameThatIsNotListedMakesNothing) {
    Group& parent = stage().add<Group>();
    for (const std::string name : {"blocks-block-red-999", "../../loading/loading", "equips/../equips-tire-1-3", ""}) {
        EXPECT_THROW(config::createBlockThumb(parent, name), Error);
        EXPECT_THROW(config::createMeshBlock(parent, name, config::liveCell()), Error);
        EXPECT_THROW(parent.add<OutlineGroup>(name), Error);
        EXPECT_FALSE(config::createBlockIcon2(parent, name));
    }
    // A throw in the middle of making a piece must not leave a half-made child in the parent.
    EXPECT_EQ(parent.numChildren(), 0);
}

TEST_F(Catalogue, AnOutlineKeepsItsWidthAtAnyScale) {
    auto& piece = stage().add<OutlineGroup>("pasters-star-nil-37");
    for (const double scale : {0.5, 0.1, 0.9}) {
        piece.setScale(scale);
        // Needed after each change of scale: the outline then stays 8 units larger than the
        // picture in both directions, however small the piece.
        piece.scaleOutline();
        EXPECT_NEAR(piece.selectedOutline().contentWidth() - piece.view().contentWidth(), 8, 1e-9);
        EXPECT_NEAR(piece.selectedOutline().contentHeight() - piece.view().contentHeight(), 8, 1e-9);
    }
}

TEST_F(Catalogue, TheLockTableStartsOpenAndKeepsWhatIsWon) {
    EXPECT_EQ(Data().loadJson("lock.data")->size(), 171U);
    EXPECT_FALSE(lockData().findLocked());

    home.plant("documents/lock.data", R"({"equips-tire-1-2": true, "equips-tire-2-2": true, "odd": "yes"})");
    // Each LockTable here is a new one, so the next line sees the unlocking only if it was written
    // to disk.
    LockTable().unlock("equips-tire-1-2");
    EXPECT_EQ(LockTable().findLocked(), "equips-tire-2-2");
    // A value that is not a boolean does not lock.
    EXPECT_FALSE(LockTable().isLocked("odd"));

    home.plant("documents/lock.data", "{damaged");
    EXPECT_EQ(LockTable().flags(), blockLockInfo());
    // Falling back to the built-in flags leaves the damaged file as it was.
    EXPECT_EQ(files().read({"lock.data", BaseDir::Documents}), "{damaged");
}

}  // namespace
}  // namespace tolvo::car
