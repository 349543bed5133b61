/*
 * Makes the cars that the benchmark plays with. The heavy car is put together on the stage from a
 * wall of bricks, with wheels and stickers placed by the wall's bounds, then saved, and the build
 * is removed. The gallery is filled with copies of course cars, whose files are written straight
 * to the disk before the list that names them is saved. A saved car can then be opened in the
 * workshop.
 */
#include "bench/support/cars.h"

#include <array>

#include <nlohmann/json.hpp>

#include "car/catalogue/config.h"
#include "car/document/saved_cars.h"
#include "engine/files/files.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/storage/data_manager.h"
#include "tests/car/support/sample_build.h"
#include "ui/screens/course.h"
#include "workshop/rules/limits.h"

namespace tolvo::bench {
namespace {

namespace config = car::config;

/// The bricks make a wall, each in a slot of so many live cells.
constexpr int kBrickColumns = 10;
constexpr int kBrickRows = 6;
constexpr int kSlotColumns = 4;
constexpr int kSlotRows = 4;
// Ten slots of four columns and six of four rows make the wall cover columns 9 to 48 and rows 14
// to 37.
constexpr car::CellId kFirstSlot{.row = 14, .column = 9};
constexpr int kBrickShapes = 45;
constexpr std::array kColors{"red", "blue", "yellow", "green", "white", "black", "orange"};

constexpr int kFirstTyre = 7;
constexpr double kPieceScale = 0.5;
constexpr int kStickerColumns = 10;
// The array has exactly as many places as a car may have stickers. A longer list would not
// compile, and a shorter one would end in null names. The order decides the place of each on the
// wall.
constexpr std::array<const char*, workshop::kMostStickers> kStickers{"new-yanchong-1",
                                                                     "new-yanchong-2",
                                                                     "new-yanchong-3",
                                                                     "new-pasters-82",
                                                                     "mix-spine-guang2",
                                                                     "mix-spine-guang3",
                                                                     "mix-spine-luoxuanj",
                                                                     "mix-spine-zhongxinqiu",
                                                                     "character-spine-girl",
                                                                     "character-spine-girl2",
                                                                     "character-spine-labor",
                                                                     "character-spine-policeman",
                                                                     "character-animal-cayman",
                                                                     "character-animal-dog",
                                                                     "character-animal-frog",
                                                                     "character-animal-lion",
                                                                     "character-animal-tiger",
                                                                     "character-animal-wolf",
                                                                     "character-animal-cat",
                                                                     "character-animal-cow",
                                                                     "character-animal-owl",
                                                                     "character-animal-panda",
                                                                     "character-person-pirate",
                                                                     "character-person-robot",
                                                                     "character-person-chef",
                                                                     "mix-sign-traffic_light",
                                                                     "new-food-6",
                                                                     "new-food-7",
                                                                     "new-icecream-20",
                                                                     "letter-nil-t"};

/// The shapes that fit a slot.
std::vector<int> brickShapes() {
    const Size cell = config::liveCell();
    std::vector<int> shapes;
    for (int shape = 1; shape <= kBrickShapes; ++shape) {
        const std::string name = fmt::format("blocks-block-red-{}", shape);
        // The numbers may have gaps, and those without a picture are passed over. Only red is
        // looked up, and the numbers found serve for all the colours.
        if (!config::hasPicture(name)) continue;
        const Size size = config::getBlockWH(name, cell);
        // The width must keep within the slot, but the height may pass it by less than one cell:
        // with cells of 10 by 10, a brick may be 40 wide and just under 50 high.
        const bool fits = size.width <= kSlotColumns * cell.width && size.height < (kSlotRows + 1) * cell.height;
        if (fits) shapes.push_back(shape);
    }
    return shapes;
}

void addBricks(Group& build) {
    // At least one shape has to fit, since the index is divided by their number below.
    const std::vector<int> shapes = brickShapes();
    for (int index = 0; index < kBrickColumns * kBrickRows; ++index) {
        car::addBrick(build,
                      fmt::format("blocks-block-{}-{}", kColors[index % kColors.size()], shapes[index % shapes.size()]),
                      {.row = kFirstSlot.row + index / kBrickColumns * kSlotRows,
                       .column = kFirstSlot.column + index % kBrickColumns * kSlotColumns});
    }
}

void addWheels(Group& build, const Bounds& wall) {
    for (int index = 0; index < workshop::kMostWheels; ++index) {
        // Dividing by one less than the number puts the first wheel at one end of the wall and the
        // last at the other; with 15 wheels, index 7 is in the middle. The 1.05 sets them just
        // past the edge, by a twentieth of the height.
        const Vec2 place = wall.at(Vec2{index / (workshop::kMostWheels - 1.0), 1.05});
        car::addLoosePiece(build, fmt::format("equips-tire-{}-3", kFirstTyre + index), place, kPieceScale);
    }
}

void addStickers(Group& build, const Bounds& wall) {
    for (int index = 0; index < std::ssize(kStickers); ++index) {
        const int row = index / kStickerColumns;
        // Half a column is added to centre each sticker in its tenth of the width. Sticker 14 is
        // in row 1, at 0.45 of the width and a third of the height.
        const Vec2 place = wall.at(Vec2{(index % kStickerColumns + 0.5) / kStickerColumns, row / 3.0});
        car::addLoosePiece(build, fmt::format("pasters-{}", kStickers[index]), place, kPieceScale);
    }
}

}  // namespace

car::CarFolder saveHeavyCar() {
    Group& build = stage().add<Group>();
    build.isVisible = false;
    addBricks(build);
    // Taken after the bricks and before the wheels, which would stretch the box that the stickers
    // are spread over.
    const Bounds wall = build.contentBounds();
    addWheels(build, wall);
    addStickers(build, wall);
    const std::string name = car::saveBuild(build).value();
    // The build is needed only until it is saved; left on the stage, it would count in later
    // measurements.
    build.removeSelf();
    return car::CarFolder::saved(name);
}

void fillGallery(const ScratchFolder& home, int count) {
    const auto courses = ui::course::courseInfo();
    Json list = Json::array();
    // Counting down, so that the newest cars, which the gallery opens on, are the same for any count.
    for (int index = count - 1; index >= 0; --index) {
        // The courses are used in turn and begin again when there are more cars than courses. The
        // last car listed has index 0, so it is a copy of the first course's.
        const auto course = car::CarFolder::ofCourse(courses[index % courses.size()].key);
        const auto copy = car::CarFolder::saved(uuid());
        // Behind the game's back: its own writes wait for the disk.
        for (const char* file : {"thumb.png", "data.json"}) {
            home.plant("documents/" + (copy.path / file).name, files().readRequired(course.path / file));
        }
        list.push_back({{"name", copy.name()}, {"uploaded", false}});
    }
    // Saved after the loop, so that the list names no car whose files are still to be written.
    require(static_cast<bool>(Data().save(std::string(car::savedFileName), list)), "the cars cannot be listed");
}

ui::SceneDescriptor workshopWith(const car::CarFolder& folder) {
    // The car is asked for by the name in its document, not by that of its folder.
    return ui::scene_info::draw(1, std::string(ui::course::FREE), folder.document().name);
}

}  // namespace tolvo::bench
