/*
 * Checks how a stored car becomes pieces on the stage. Small helpers write a document as Json,
 * parseCarData reads it into CarData, and the loaders build a group from that, whose pieces are
 * then compared as text. Grid versions differ in cell size, names and what a position means, so
 * expected places are written for the desktop's grid and shifted to that of the screen the test
 * runs on. The CarDocument tests stop at the parser and need no stage.
 */
#include "car/document/loaders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "car/catalogue/config.h"
#include "car/catalogue/outline_group.h"
#include "tests/car/support/car_test.h"
#include "tests/car/support/sample_build.h"

namespace tolvo::car {
namespace {

using testing::ElementsAre;
using Loaders = CarTest;

// A gridId left out is written as null, as for a loose piece. Bricks pass a string such as
// "20,10", row first, or a plain number in the documents that number their cells.
Json piece(const char* name, Vec2 position, Json gridId = {}, double scale = 1) {
    return {{"name", name}, {"position", {position.x, position.y}}, {"gridId", gridId}, {"scale", {scale, scale}}};
}

Json mark(const char* version, Vec2 origin) {
    return {{"girdVersion", version}, {"gridOrigin", {origin.x, origin.y}}};
}

// The mark decides the grid version and comes in three forms: an object from the function of the
// same name, the bare string of a 2.0 car, or null for a 1.0 car. A document that the parser
// refuses throws here, so a test cannot go on with an empty car.
CarData document(Json mark, std::vector<Json> pieces) {
    return parseCarData({{"_mark", mark}, {"children", pieces}}).value();
}

constexpr const char* kBrick = "blocks-block-red-9";
constexpr const char* kWheel = "equips-tire-2-3";

/// A piece as a build shows it.
struct Look {
    std::string name;
    Vec2 at;
    double scale = 1;

    // Comparing rounded text hides the tiny errors of scaling and shifting, and a failed case
    // prints whole pieces instead of bytes.
    std::string text() const { return fmt::format("{} at {:.2f} {:.2f} x {:.3f}", name, at.x, at.y, scale); }
};

std::vector<std::string> textsOf(const std::vector<Look>& looks) {
    std::vector<std::string> texts;
    for (const Look& look : looks) texts.push_back(look.text());
    return texts;
}

std::vector<Look> looksIn(const Group& build) {
    std::vector<Look> looks;
    for (const Piece* piece : piecesOf(build)) {
        // A Look has room for one scale, so the two must agree before xScale can stand for both.
        EXPECT_EQ(piece->xScale(), piece->yScale()) << piece->name;
        looks.push_back({piece->name, piece->position(), piece->xScale()});
    }
    return looks;
}

/// How a case's pieces, written for the desktop's grid, lie on this screen's.
enum class OnThisScreen {
    /// A car with a grid of its own, and its grid, move as this screen's grid does from the desktop's.
    MovesWithTheGrid,
    /// A car of numbered cells, which lie on the canvas, goes to the cells of this screen's grid that it falls in: it
    /// moves less than one of them from where the desktop puts it.
    FallsIntoTheCells,
    /// Nothing lies on a grid.
    StaysWhereItIs,
};

// Cells here are 63 by 47, and the desktop's columns start at -798. With a stored origin of 0, the
// brick's left edge at 567 is 21 short of the nearest column edge, -798 + 22 * 63 = 588. The wheel
// moves by the same 21, so the car keeps its shape.
TEST_F(Loaders, PutEveryGridVersionOntoThisScreensGrid) {
    const Vec2 moved = gridMovedFromTheDesktop();
    // For cars that bring their own grid: the places and the origin must be shifted together, or
    // the car would lie differently in its own cells.
    const auto at = [&](double x, double y) { return Vec2{x, y} + moved; };
    const auto onGrid = [&](const char* version, double originX) { return mark(version, at(originX, 0)); };
    using enum OnThisScreen;
    // Version 3.0 has cells of 50 by 38, so distances across and scales grow by 63 / 50 = 1.26:
    // bricks 200 apart end 252 apart, and a wheel of 0.4 becomes 0.504. In the 2.0 case the factor
    // is 1.008: the wheel 100 to the right of its brick ends 100.8 to the right of 462, at 562.8.
    const struct {
        const char* what;
        CarData document;
        // In the order of the document, without the pieces that are dropped. Of the four in the
        // 1.0 case two remain, since blocks-block-white-26 and pasters-star-nil-37 have no
        // successor.
        std::vector<Look> looks;
        OnThisScreen onThisScreen;
    } cases[] = {
        {"the same grid keeps even a place between cells",
         document(onGrid("3.5", -798), {piece(kBrick, at(400, 945), "20,20"), piece(kWheel, at(500, 990), {}, 0.4)}),
         {{kBrick, {400, 945}}, {kWheel, {500, 990}, 0.4}},
         MovesWithTheGrid},
        {"another origin moves the car to the nearest cell",
         document(onGrid("9.9", 0), {piece(kWheel, at(500, 990)), piece(kBrick, at(567, 940), "20,10")}),
         {{kWheel, {521, 990}}, {kBrick, {588, 940}}},
         MovesWithTheGrid},
        {"a car from a wider screen stays whole across this one's edge",
         document(onGrid("3.5", -2000), {piece(kBrick, at(-1433, 940), "20,10"), piece(kBrick, at(457, 940), "20,40")}),
         {{kBrick, {-1428, 940}}, {kBrick, {462, 940}}},
         MovesWithTheGrid},
        {"3.0 grows with its cells",
         document(onGrid("3.0", 0), {piece(kBrick, at(450, 760), "20,10"), piece(kBrick, at(650, 760), "20,14"),
                                     piece(kWheel, at(500, 800), {}, 0.4)}),
         {{kBrick, {399, 752}}, {kBrick, {651, 752}}, {kWheel, {462, 802.4}, 0.504}},
         MovesWithTheGrid},
        {"3.0 grows without a shift too",
         document(onGrid("3.0", -798), {piece(kBrick, at(-748, 76), "2,2")}),
         {{kBrick, {-735, 94}}},
         MovesWithTheGrid},
        {"2.0 numbers its cells",
         document("Tag:fixed-gap",
                  {piece(kBrick, {500, 940}, 718), piece(kBrick, {750, 940}, 720), piece(kWheel, {600, 1000})}),
         {{kBrick, {462, 940}}, {kBrick, {714, 940}}, {kWheel, {562.8, 1000.48}, 1.008}},
         FallsIntoTheCells},
        {"1.0 has other names, and stores a brick's centre",
         document({}, {piece("blocks-block-white-26", {800, 900}, 720), piece("blocks-block-red-7", {625, 840}, 718),
                       piece("pasters-star-nil-37", {0, 0}), piece("equips-tire-16-2", {625, 940})}),
         {{"blocks-block-red-10", {462, 940}}, {"equips-tire-1-3", {588, 938.03}, 1.008}},
         FallsIntoTheCells},
        {"a brick without a cell and a piece without a picture are left out",
         document(mark("3.0", {0, 0}),
                  {piece(kBrick, {0, 0}), piece("pasters-no-such-1", {0, 0}), piece(kWheel, {100, 200})}),
         {{kWheel, {126, 252}, 1.26}},
         StaysWhereItIs},
    };
    const BaseGrid cells = config::drawnGrid();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::vector<Look> shown = looksIn(save::load(stage(), each.document));
        // Stops before front() is called on what may be an empty list.
        ASSERT_EQ(shown.size(), each.looks.size());
        Vec2 shift;
        if (each.onThisScreen == MovesWithTheGrid) shift = moved;
        if (each.onThisScreen == FallsIntoTheCells) {
            // The first piece gives the shift, so comparing it with the wanted place would prove
            // nothing. It is checked by itself instead, to be less than a cell away and on a
            // corner, and the other pieces must then share its shift.
            shift = shown.front().at - each.looks.front().at;
            EXPECT_LT(std::abs(shift.x), cells.cell().width);
            EXPECT_LT(std::abs(shift.y), cells.cell().height);
            EXPECT_EQ(cells.cornerOf(cells.cellAtCorner(shown.front().at)), shown.front().at) << "on a corner";
        }
        std::vector<Look> wanted = each.looks;
        for (Look& look : wanted) look.at += shift;
        EXPECT_EQ(textsOf(shown), textsOf(wanted));
    }
}

TEST_F(Loaders, MakeEachTypeOfCarFromItsOwnPictures) {
    const Vec2 moved = gridMovedFromTheDesktop();
    const CarData car =
        document(mark("3.5", moved), {piece(kBrick, moved + Vec2{567, 940}, "20,10"), piece(kWheel, {0, 0})});
    const auto edited = piecesOf(save::load(stage(), car));
    // Numbered anew for this screen's grid: the stored column 10 of another origin is column 23
    // here, because 588 is 22 whole cells from -798.
    EXPECT_EQ(edited.at(0)->gridId, (CellId{20, 23}));
    EXPECT_FALSE(dynamic_cast<OutlineGroup&>(*edited.at(1)).selectedOutline().isVisible);

    // Tells the small pictures from the full ones by the folder they come from, in the order of
    // the pieces: the brick, then the wheel.
    const auto thumbnails = [](const Group& group) {
        std::vector<bool> areThumbnails;
        for (const Piece* each : piecesOf(group))
            areThumbnails.push_back(each->view().file().name.starts_with("assets/levels"));
        return areThumbnails;
    };
    EXPECT_THAT(thumbnails(save::load(stage(), car, LoadType::Save)), ElementsAre(true, true));
    EXPECT_THAT(thumbnails(save::load(stage(), car, LoadType::Course)), ElementsAre(false, false));
    EXPECT_THAT(thumbnails(save::loadBrickCar(stage(), car)), ElementsAre(false, false));
    // The two kinds can differ within one car: the brick keeps its thumbnail while the wheel gets
    // its full picture.
    EXPECT_THAT(thumbnails(save::loadSimpleCar(stage(), car, WheelPictures::Full)), ElementsAre(true, false));
}

TEST_F(Loaders, BreakAComponentIntoItsPartsAndStandInForWhatHasNoPicture) {
    const CarData car = document(mark("3.5", {0, 0}), {piece("equips-tire-component-track-s", {1000, 500}, {}, 0.5)});
    Group& parent = stage().add<Group>();
    // Placed and scaled so that a mix-up of coordinates shows: the local bounds below must stay
    // around 1000, 500, neither moved by 7, 9 nor doubled.
    parent.setPosition({7, 9});
    parent.setScale(2);
    const CarGroup& parts = save::loadSimpleCar(parent, car);
    EXPECT_EQ(parts.localBounds(), Bounds::around({1000, 500}, {1000, 280}));
    // One stored piece becomes five children, so children on the stage cannot be matched with
    // entries of the document by number.
    ASSERT_EQ(parts.numChildren(), 5);
    EXPECT_EQ(piecesOf(parts).front()->name, "pasters-paster-component-frame");
    EXPECT_EQ(piecesOf(parts).back()->name, "equips-tire-component-track-wheel4");
    EXPECT_EQ(piecesOf(parts).back()->wheelPhysicScale, 1.42);

    // Unlike save::load, which leaves out a piece without a picture, this loader puts a sign of a
    // fixed size in its place.
    const CarGroup& odd = save::loadSimpleCar(
        stage(), document(mark("3.5", {0, 0}),
                          {piece("equips-tire-component-..", {0, 0}), piece("pasters-component-track", {0, 0})}));
    ASSERT_EQ(odd.numChildren(), 2);
    for (const Piece* each : piecesOf(odd)) {
        EXPECT_EQ(each->name, "pasters-error-red-1");
        EXPECT_EQ(each->size(), (Size{200, 150}));
    }
    EXPECT_EQ(odd.data.children[0].name, "equips-tire-component-..");
}

TEST_F(Loaders, FitACarToTheTrackOnTheCanvassCentre) {
    const FilePath file{"car.json", BaseDir::Documents};
    // A file that does not exist gives an empty group, not an error.
    EXPECT_EQ(save::loadExt(stage(), file).numChildren(), 0);
    // A wheel is 600 across: too small to shrink, fitted by its width, and held at the least scale.
    for (const auto& [scale, width] : {std::pair{0.1, 60.0}, {1.0, 242.0}, {5.0, 600.0}}) {
        ASSERT_TRUE(
            Data().save(file.name, toJson(document(mark("3.5", {0, 0}), {piece(kWheel, {50, 70}, {}, scale)}))));
        const Bounds bounds = save::loadExt(stage(), file).contentBounds();
        // At scale 5 the wheel is 3000 wide. Fitting it to 242 would take a scale of about 0.08,
        // but the least is 0.2, which leaves 600.
        EXPECT_NEAR(bounds.width(), width, 1e-6);
        EXPECT_NEAR(distance(bounds.center(), screen().center()), 0, 1e-6);
    }
}

TEST(CarDocument, KeepsOnlyWhatMakesSense) {
    for (const char* text : {"null", "[1]", "{}", R"({"children": 3})"})
        EXPECT_FALSE(parseCarData(Json::parse(text))) << text;

    // A piece without a usable name, position, scale or rotation is dropped whole, as are places
    // and scales far out of range. Bad extras cost only themselves: the last piece loses its size
    // and its cell but stays, and it is a Wheel although its blockType is no type at all. The same
    // goes for the sizes, where the body is dropped and the thumb kept.
    const CarData car = parseCarData(Json::parse(R"({
        "_mark": 7, "gridScale": 0, "imageWH": {"body": [0, 0], "thumb": [30, 20]},
        "children": [7, {"name": 1, "position": [0, 0]}, {"name": "a"}, {"name": "b", "position": {"x": 1, "y": 2}},
                     {"name": "c", "position": [1e300, 0]}, {"name": "d", "position": [0, "0"]},
                     {"name": "e", "position": [0, 0], "scale": [0, 1]}, {"name": "f", "position": [0, 0], "scale": [1, 1e9]},
                     {"name": "g", "position": [0, 0], "rotation": []},
                     {"name": "x-tire", "position": [1, 2], "blockType": 5, "wh": [-1, 5], "gridId": "2147483647,1"}]})"))
                            .value();
    EXPECT_EQ(car, (CarData{.children = {{.name = "x-tire", .blockType = BlockType::Wheel, .position = {1, 2}}},
                            .imageWH = {.thumb = Size{30, 20}}}));

    // One piece more than allowed: the surplus is cut off and the rest of the car still opens.
    const std::vector<Json> crowd(CarData::kMaxPieces + 1, piece(kWheel, {0, 0}));
    EXPECT_EQ(document({}, crowd).children.size(), CarData::kMaxPieces);
}

TEST(CarDocument, AFirstVersionCarWrittenAgainReadsBackWithTheSamePieces) {
    // Read, its pieces take their present names; written, it says so, and is not renamed a second time.
    const CarData first =
        document(mark("1.0", {0, 0}), {piece("blocks-block-red-10", {462, 940}, 1), piece(kWheel, {500, 900})});
    // Two empty lists would be equal too, and the comparisons below would prove nothing.
    ASSERT_FALSE(first.children.empty());
    const std::optional<CarData> again = parseCarData(toJson(first));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->gridVersion, GridVersion::V1);
    EXPECT_EQ(again->children, first.children);
    EXPECT_EQ(parseCarData(toJson(*again))->children, first.children);
}

}  // namespace
}  // namespace tolvo::car
