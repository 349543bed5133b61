#include "menus/home/home_cars.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/numbers.h"
#include "menus/home/scene_home.h"
#include "tests/car/support/car_test.h"
#include "ui/screens/course.h"
#include "ui/screens/logo.h"

namespace tolvo::menus {
namespace {

class HomeCarsTest : public car::CarTest {
protected:
    HomeCarsTest() {
        enter<SceneHome>();
        forEachInTree(stage(), [this](DisplayObject& object) {
            if (auto* found = dynamic_cast<HomeCars*>(&object)) cars = found;
        });
    }

    ui::Splash splash;
    Handle<HomeCars> cars;
};

/// One car's first lap.
struct Lap {
    std::string_view course;
    Handle<car::PhysicsCar> car;
    double farthest = -std::numeric_limits<double>::infinity();
    /// While it is in sight.
    double worstTilt = 0;
    bool isOver = false;

    void watch() {
        if (isOver) return;
        const DisplayObject& body = car->getBody();
        isOver = farthest > screen().R && body.x() < screen().L;
        farthest = std::max(farthest, body.x());
        if (body.x() > screen().L) worstTilt = std::max(worstTilt, std::abs(angleTranslate(body.rotation())));
    }
};

TEST_F(HomeCarsTest, FourCarsComeAndTheFirstSoon) {
    ASSERT_EQ(cars->numChildren(), 4);
    sim::waitMs(2500);
    EXPECT_TRUE(cars->child(0).contentBounds().intersects(SCREEN_BOUNDS()));
}

TEST_F(HomeCarsTest, EveryCourseCarCrossesTheRoadSlowOrFastAndStartsAgain) {
    // Cars pass through each other, so all can go at once. The lead takes them over the road's left end.
    std::vector<Lap> laps;
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        for (const double speed : {30, 60}) laps.push_back({course.key, cars->addCar(course.key, 1600, speed)});
    }
    gameClock().enterFrame.listen(*cars, [&] { std::ranges::for_each(laps, &Lap::watch); });

    // Without a hitch, the slowest takes under 15 s over the desktop's road and the lead, and as much longer as a
    // wider screen's road is.
    const double lap = screen().RW + 1600 * screen().IPAD_PRO;
    const double desktopLap = 3644 + 1600;
    const double most = 17'000 * std::max(1.0, lap / desktopLap);
    EXPECT_TRUE(sim::waitUntil([&] { return std::ranges::all_of(laps, &Lap::isOver); }, most));
    for (const Lap& lap : laps) {
        EXPECT_TRUE(lap.isOver) << "course " << lap.course << " got as far as " << lap.farthest;
        EXPECT_LT(lap.worstTilt, 15) << "course " << lap.course;
    }
}

}  // namespace
}  // namespace tolvo::menus
