/*
 * Bakes cars from short texts and checks the rules they are refused by and the data and body
 * picture they turn into. The fixture plants one block shape, one colour, a wheel and a sticker,
 * which are the pieces the texts may name. bakeCar then reads, checks and writes a car inside a
 * single job, so a broken rule comes back as the report's first error.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/baker/workbench.h"
#include "tools/baker/cars/car_folder.h"
#include "tools/baker/cars/car_rules.h"

namespace tolvo::baker {
namespace {

constexpr const char* kCart = "wheel disc 1,1.5\nwheel disc 5,1.5\nblock plank red 0,2\n";

class CarTest : public testing::Test, protected Workbench {
protected:
    CarTest() {
        source("art/bricks/shapes.txt", "plank \"0,0 1200,0 1200,150 0,150\"");
        source(
            "art/disc.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 600 600'><circle cx='300' cy='300' r='280'/></svg>");
        source("shipping/stickers.txt", "piece pasters-a-b-1 art/disc.svg title=flag equipment=yes");
        source("shipping/pieces.txt", "colours red\nbrick blocks-block-*-5 plank\npiece equips-tire-1-3 art/disc.svg");
    }

    /// Gives the first error, if any.
    std::string bakeCar(const std::string& text) {
        const Baker::Report report = bake([&](Baker& baker) {
            // The text is handed to the parser directly and also given to the job; car.txt is not
            // planted as a file and serves as the name that errors carry.
            baker.add({"car.txt"}, "car", text, [&](Job& job) {
                const Car car(job, readSteps(parseLines("car.txt", text), readPieces(job)));
                checkCar(car, {"car.txt"});
                writeCarFolder(job, "car", car);
            });
        });
        return report.errors.empty() ? "" : report.errors.front();
    }
};

TEST_F(CarTest, IsRefusedAtTheLineThatBreaksARule) {
    const std::pair<std::string, std::string> cases[] = {
        {"block plank red 0.5,2.5", ":4: overlaps the block of line 3"},
        {"block plank red 0.25,3", ":4: a block snaps to multiples of 0.5"},
        {"block plank green 0,3", ":4: there is no block 'plank' in green"},
        {"block plank red 0,0.5", ":4: hangs too low"},
        {"block plank red 2,1", ":4: reaches so far beyond the wheels"},
        {"wheel disc 3,2", ":4: shares its card with line 1"},
        {"block plank red 6,9", ":1: the wheels are too close together"},
        {"block plank red 0,16", ":1: the car is larger than"},
    };
    for (const auto& [line, error] : cases) EXPECT_THAT(bakeCar(kCart + line), testing::HasSubstr("car.txt" + error));
    EXPECT_THAT(bakeCar("block plank red 0,2\nwheel disc 1,1.5"), testing::HasSubstr("a block and two wheels"));
}

TEST_F(CarTest, IsStackedOnTheGridAndItsBodyLeavesRoomForEquipment) {
    // The sticker and the upper block come first in the text on purpose: the export must still put
    // blocks before stickers and stickers before wheels. An empty result means that the bake had
    // no error.
    ASSERT_EQ(bakeCar(std::string("sticker flag 3,4 width=2\nblock plank red 0,3\n") + kCart), "");
    const auto document = nlohmann::json::parse(asset("car/data.json").value());
    const auto& pieces = document["children"];
    std::vector<std::string> kinds;
    for (const auto& piece : pieces) kinds.push_back(piece["blockType"]);
    EXPECT_THAT(kinds, testing::ElementsAre("block", "block", "paster", "wheel", "wheel"));
    // The cell of row 28 and column 24 has its bottom left corner at (-798 + 23 * 63, 28 * 47).
    EXPECT_EQ(pieces[0]["gridId"], "28,24");
    // A step of 1 in the text is two grid rows, so the block at height 3 is in row 28 and the one
    // at height 2 in row 26.
    EXPECT_EQ(pieces[0]["position"], nlohmann::json({651, 1316}));
    EXPECT_EQ(pieces[1]["gridId"], "26,24");

    // Six cells by two rows and the flag, at 0.3 pixels a unit.
    EXPECT_EQ(document["imageWH"]["body"], nlohmann::json({227, 132}));
    const Picture body = Picture::load(assetPath("car/body.png"));
    const Bounds ink = body.inkBounds();
    EXPECT_NEAR(ink.width(), 227, 2);
    EXPECT_NEAR(ink.height(), 62, 2);
    // The body is listed as 132 high but its ink is about 62. The ink ends 66, half of 132, below
    // the middle, so the spare 70 or so lies above it.
    EXPECT_NEAR(ink.yMax, body.bounds().center().y + 66, 2);
}

}  // namespace
}  // namespace tolvo::baker
