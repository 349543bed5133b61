#include <nlohmann/json.hpp>

#include "car/catalogue/blocks_compatibility.h"
#include "car/catalogue/config.h"
#include "car/document/loaders.h"
#include "engine/texture/png.h"
#include "tests/car/support/car_test.h"
#include "tests/car/support/sample_build.h"
#include "ui/screens/course.h"
#include "workshop/rules/placement.h"

namespace tolvo::car {
namespace {

using ShippedCars = CarTest;

/// The share of the pixels that only one of two pictures covers, when their centres are put together.
double mismatch(const Bitmap& a, const Bitmap& b) {
    const auto covers = [](const Bitmap& picture, int x, int y) {
        x += picture.width / 2;
        y += picture.height / 2;
        return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.at(x, y).a > 127;
    };
    double differing = 0;
    for (int y = -a.height / 2; y < a.height / 2; ++y) {
        for (int x = -a.width / 2; x < a.width / 2; ++x) differing += covers(a, x, y) != covers(b, x, y) ? 1 : 0;
    }
    return differing / (a.width * a.height);
}

/// The share of a part of a picture that is opaque.
double coverage(const Bitmap& picture, const Bounds& part) {
    double opaque = 0;
    double all = 0;
    for (int y = static_cast<int>(part.yMin); y < static_cast<int>(part.yMax); ++y) {
        for (int x = static_cast<int>(part.xMin); x < static_cast<int>(part.xMax); ++x) {
            opaque += picture.at(x, y).a > 127 ? 1 : 0;
            ++all;
        }
    }
    return opaque / all;
}

void expectSameValues(const Json& baked, const Json& saved) {
    const Json left = baked.flatten();
    const Json right = saved.flatten();
    EXPECT_EQ(left.size(), right.size());
    for (const auto& [path, value] : left.items()) {
        if (path.starts_with("/imageWH/thumb")) continue;
        if (value.is_number()) {
            EXPECT_NEAR(value.get<double>(), right.at(path).get<double>(), path.starts_with("/imageWH") ? 1 : 0.01)
                << path;
        } else {
            EXPECT_EQ(value, right.at(path)) << path;
        }
    }
}

TEST_F(ShippedCars, EveryCourseIsWhatTheWorkshopWouldSave) {
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        SCOPED_TRACE(course.key);
        const CarFolder baked = CarFolder::ofCourse(course.key);
        Group& build = save::load(stage(), baked.document(), LoadType::Course);
        const CarFolder saved = CarFolder::saved(saveBuild(build).value());
        expectSameValues(json::load(baked.document()), json::load(saved.document()));
        EXPECT_LT(mismatch(readPng(baked.body()), readPng(saved.body())), 0.03);
        build.removeSelf();
    }
}

TEST_F(ShippedCars, EveryCarBodyIsDrawnToTheCellsThatTheWorkshopThinksItFills) {
    const BaseGrid grid = config::liveGrid();
    const std::vector<workshop::CellMask> masks = workshop::carBodyMasks();
    for (int body = 1; body <= 4; ++body) {
        const std::string name = "blocks-car-white-" + std::to_string(body);
        SCOPED_TRACE(name);
        const Bitmap picture = readPng({config::getBlockPath(name)});
        const Vec2 corner = grid.cornerOf({12, 3});
        const Size size = config::getBlockWH(name, grid.cell());
        const Bounds box = Bounds::between({corner.x, corner.y - size.height}, {corner.x + size.width, corner.y});
        const std::vector<CellId> filled = workshop::filledCells(workshop::footprintOf(name, box, masks), grid);
        for (const CellId cell : workshop::filledCells({box}, grid)) {
            const Bounds onScreen = Bounds::around(grid.getGridPostionInIndex(cell), grid.cell()).within(box);
            const Bounds inPicture =
                Bounds{0, 0, double(picture.width), double(picture.height)}.at(box.shareOf(onScreen));
            EXPECT_EQ(coverage(picture, inPicture) >= 0.5, std::ranges::count(filled, cell) == 1) << cell.text();
        }
    }
}

TEST_F(ShippedCars, EveryLockablePieceAndItsSuccessorHasAPicture) {
    for (const auto& [name, isLocked] : blockLockInfo()) {
        EXPECT_TRUE(config::hasPicture(name)) << name;
        EXPECT_TRUE(config::hasPicture(getRealName(name).value_or(name))) << name;
    }
    // Old cars have more windows than the palettes ever offered.
    for (int number = 1; number <= 15; ++number) {
        EXPECT_TRUE(config::hasPicture(getRealName("equips-window-grey-" + std::to_string(number)).value())) << number;
    }
}

}  // namespace
}  // namespace tolvo::car
