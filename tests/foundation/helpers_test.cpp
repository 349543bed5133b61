/*
 * Pins down small helpers for angles, boxes, colours, tags, masses and random numbers, and the
 * containers and counters beside them. Most tests need no engine; those for masses and random
 * numbers run on FoundationTest.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/body_helpers.h"
#include "foundation/helpers/boxes.h"
#include "foundation/helpers/lists.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/points.h"
#include "foundation/utils/object_pool.h"
#include "foundation/utils/queue.h"
#include "foundation/utils/step_control.h"
#include "foundation/utils/toggler.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using testing::FieldsAre;

TEST(Helpers, AnglesFoldAndTurnClockwise) {
    // Both 180 and -180 stay as they are; anything beyond moves by whole turns, so -540 stops at
    // -180.
    const std::pair<double, double> folds[] = {{180, 180},  {-180, -180}, {360, 0},
                                               {-190, 170}, {190, -170},  {-540, -180}};
    for (const auto& [angle, folded] : folds) EXPECT_EQ(angleTranslate(angle), folded) << angle;
    EXPECT_DOUBLE_EQ(angleOf({1, 1}, {1, 5}), 90);
    // Measured from the second point to the first, the reverse of angleOf() above.
    EXPECT_DOUBLE_EQ(*getAngle({0, 0}, {1, 1}), -135);
    EXPECT_EQ(rotateAboutPoint({20, 10}, {10, 10}, 90, true), (Vec2{10, 20}));
    EXPECT_TRUE(isPointInAngle({}, {10, 0}, {0, 10}, {3, 7}));
    EXPECT_FALSE(isPointInAngle({}, {10, 0}, {0, 10}, {-3, 7}));
    // The size is twice the triangle's area: 1 * -1 - 3 * 3 = -10. The sign tells the side.
    EXPECT_EQ(judgePointSide({1, 2}, {4, 3}, {0, 5}), -10);
    EXPECT_LT(distance(applyRectangleShape({10, 0}, {4, 2}, 90, {0, 1})[0], {11, -3}), 1e-9);
}

TEST(Helpers, APointInTheNotchOfAPolygonIsOutside) {
    const std::vector<Vec2> notched{{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
    EXPECT_TRUE(isPointInPolygon(notched, {2, 4}));
    EXPECT_FALSE(isPointInPolygon(notched, {5, 8}));
    EXPECT_FALSE(isPointInPolygon({}, {}));
}

TEST(Helpers, BoxesAreKeptInAndPushedOut) {
    const Bounds frame{0, 0, 100, 100};
    EXPECT_THAT(clampBoxInToBox({0, 0, 20, 20}, frame), FieldsAre(Vec2{10, 10}, false));
    // The result is the box's centre and whether it moved. At 200 wide it cannot fit, so its left
    // edge goes to 0 and its centre to 100; its bottom rises to 100, its centre to 90.
    EXPECT_THAT(clampBoxInToBox({-50, 90, 150, 110}, frame), FieldsAre(Vec2{100, 90}, true));
    // Pushed out on both axes by its half size: 100 + 10 and 0 - 10.
    EXPECT_THAT(rejectBB({80, 10, 100, 30}, frame), FieldsAre(Vec2{110, -10}, true));
    EXPECT_THAT(rejectBB({101, 0, 121, 20}, frame), FieldsAre(Vec2{111, 10}, false));
}

TEST(Helpers, ColoursArePaddedAndChecked) {
    EXPECT_EQ(hexColor("#FFF"), kWhite);
    // The space is skipped and the digits after the eighth are not read.
    EXPECT_EQ(hexColor("00FF00 80ab"), (Color{0, 1, 0, 128 / 255.0}));
    EXPECT_THROW(hexColor("#12345z"), Error);
    EXPECT_EQ(hex2rgb("ff00ff_", 0.5), (Color{1, 0, 1, 0.5}));
    EXPECT_THROW(fromRGB(0, 256, 0), Error);
}

TEST(Helpers, TagsAreListedByNumberAndMatchesDoNotOverlap) {
    // Names come out in lower case, and DEFAULT is listed under the number of NUMBER_OF_TAGS.
    EXPECT_THAT(getTagArray({{"DEFAULT", 0}, {"STAR", 2}, {"NUMBER_OF_TAGS", 3}}),
                testing::ElementsAre(testing::Pair(2, "star"), testing::Pair(3, "default")));
    // Matches start at 0 and 2; overlapping ones would make 4.
    EXPECT_EQ(numOfPatternMatch("aaaaa", "aa"), 2);
    EXPECT_EQ(numOfPatternMatch("a", ""), 0);
}

TEST_F(FoundationTest, TheCentreOfMassLeansToTheHeavierBody) {
    physics().start();
    const Body* bodies[] = {&physics().addBody(display::newRect(stage(), {0, 0}, {300, 100})),
                            &physics().addBody(display::newRect(stage(), {400, 0}, {100, 100}))};
    // Areas stand 3 to 1, so the centre is (3 * 0 + 1 * 400) / 4 = 100.
    EXPECT_NEAR(getMassCenter(bodies).x, 100, 1e-3);
    EXPECT_THROW(getMassCenter({}), Error);
}

TEST_F(FoundationTest, UniqueNumbersAvoidThoseDrawnBefore) {
    std::vector<int> drawn{3};
    EXPECT_THAT(randomSomeUnique(1, 4, 3, &drawn), testing::UnorderedElementsAre(1, 2, 4));
    // The first call added its numbers to drawn, so none of 1 to 4 is left.
    EXPECT_THROW(randomSomeUnique(1, 4, 1, &drawn), Error);
}

TEST(Utils, AListGivesFromBothEndsUntilItIsEmpty) {
    List<char> list;
    list.pushleft('a');
    list.push('b');
    list.pushleft('c');
    // The list holds c, a, b. Plain pop() takes from the left, opposite to push(), and the braces
    // fix the order of the calls.
    EXPECT_EQ((std::string{list.pop(), list.popright(), list.popleft()}), "cba");
    EXPECT_THROW(list.pop(), Error);
}

TEST(Utils, StepsStopAtTheEndsAndRememberTheDirection) {
    StepControl steps(2);
    steps.setStep(9);
    steps.forward();
    EXPECT_EQ(steps.getStep(), 2);
    EXPECT_FALSE(steps.canForward());
    // Steps run from 1 to 2, and setStep() leaves the direction alone.
    steps.setStep(0);
    EXPECT_EQ(steps.getStep(), 1);
    EXPECT_EQ(steps.status(), StepControl::Status::Forward);
}

TEST(Utils, APoolHoldsEachValueOnceAndATogglerAlternates) {
    Toggler toggler(1, 2);
    ObjectPool<int> pool;
    EXPECT_TRUE(pool.add(toggler.toggle()));
    EXPECT_TRUE(pool.add(toggler.toggle()));
    // The third toggle gives 1 again, which the pool already holds.
    EXPECT_FALSE(pool.add(toggler.toggle()));
    EXPECT_FALSE(pool.remove(3));
    EXPECT_THAT(pool.objects(), testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace tolvo
