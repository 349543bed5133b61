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

/// The share of the pixels of `b` that only one of two pictures covers, when their centres are put together and `b`
/// is `scale` times as large as `a`.
double mismatch(const Bitmap& a, const Bitmap& b, double scale) {
    const auto covers = [](const Bitmap& picture, int x, int y) {
        x += picture.width / 2;
        y += picture.height / 2;
        return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.at(x, y).a > 127;
    };
    const auto inA = [scale](int along) { return static_cast<int>(std::floor((along + 0.5) / scale)); };
    double differing = 0;
    for (int y = -b.height / 2; y < b.height / 2; ++y) {
        for (int x = -b.width / 2; x < b.width / 2; ++x) differing += covers(b, x, y) != covers(a, inA(x), inA(y));
    }
    return differing / (b.width * b.height);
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

/// How a car saved on the desktop is saved on this screen, whose grid lies elsewhere: every piece moves by as little as
/// puts its bricks on this grid, no more than half a cell, and so its cells are numbered from elsewhere; its pictures
/// are taken at this screen's pixels.
struct OnThisScreen {
    OnThisScreen() {
        const Size cell = config::liveCell();
        const Vec2 fromTheDesktop = gridMovedFromTheDesktop();
        moved = {std::remainder(fromTheDesktop.x, cell.width), std::remainder(fromTheDesktop.y, cell.height)};
        rows = static_cast<int>(std::lround((moved.y - fromTheDesktop.y) / cell.height));
        columns = static_cast<int>(std::lround((moved.x - fromTheDesktop.x) / cell.width));
        gridOrigin = {screen().L, screen().T};
        // The pictures that ship are taken at 0.3, a pixel to a unit; the workshop takes them at least as large as it
        // shows the car on a screen of fewer pixels.
        pictureScale = carPicturePixelsAUnit() / 0.3;
    }

    std::string cellOf(const std::string& gridId) const {
        const std::size_t comma = gridId.find(',');
        return fmt::format("{},{}", std::stoi(gridId.substr(0, comma)) + rows,
                           std::stoi(gridId.substr(comma + 1)) + columns);
    }

    Vec2 moved;
    int rows = 0;
    int columns = 0;
    Vec2 gridOrigin;
    double pictureScale = 1;
};

void expectSameValues(const Json& baked, const Json& saved) {
    const OnThisScreen here;
    const Json left = baked.flatten();
    const Json right = saved.flatten();
    EXPECT_EQ(left.size(), right.size());
    const auto ends = [](const std::string& path, const char* end) { return path.ends_with(end); };
    for (const auto& [path, value] : left.items()) {
        if (path.starts_with("/imageWH/thumb")) continue;
        const Json& theirs = right.at(path);
        if (path.starts_with("/_mark/gridOrigin")) {
            EXPECT_EQ(theirs, ends(path, "/0") ? here.gridOrigin.x : here.gridOrigin.y) << path;
        } else if (path.starts_with("/children") && ends(path, "/gridId")) {
            EXPECT_EQ(theirs, here.cellOf(value.get<std::string>())) << path;
        } else if (value.is_number()) {
            double wanted = value.get<double>();
            if (path.starts_with("/children") && ends(path, "/position/0")) wanted += here.moved.x;
            if (path.starts_with("/children") && ends(path, "/position/1")) wanted += here.moved.y;
            if (path.starts_with("/imageWH")) wanted *= here.pictureScale;
            EXPECT_NEAR(theirs.get<double>(), wanted, path.starts_with("/imageWH") ? 1 : 0.01) << path;
        } else {
            EXPECT_EQ(value, theirs) << path;
        }
    }
}

TEST_F(ShippedCars, EveryCourseIsWhatTheWorkshopWouldSave) {
    const double pictureScale = OnThisScreen().pictureScale;
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        SCOPED_TRACE(course.key);
        const CarFolder baked = CarFolder::ofCourse(course.key);
        Group& build = save::load(stage(), baked.document(), LoadType::Course);
        const CarFolder saved = CarFolder::saved(saveBuild(build).value());
        expectSameValues(json::load(baked.document()), json::load(saved.document()));
        EXPECT_LT(mismatch(readPng(baked.body()), readPng(saved.body()), pictureScale), 0.03);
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
