/*
 * Runs cars through simulated time and checks how they drive, hop, stop, crash and start again.
 * DrivingTest supplies the world, the road and the frame listener that calls drive() on the
 * context's car; the fixture here adds sounds that count their calls and a list of the touches
 * that the car did not take. A test sets power, direction or a touch, lets frames pass, and then
 * compares speed, position and counts with a tolerance. Cars that are built but not parked are not
 * the context's car, so nothing drives them.
 */
#include "car/catalogue/config.h"
#include "car/document/car_folder.h"
#include "car/physics/car_parts.h"
#include "car/physics/car_world.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/helpers/numbers.h"
#include "tests/car/support/driving_test.h"
#include "ui/screens/course.h"

namespace tolvo::car {
namespace {

struct HeardSounds : CarSounds {
    int moves = 0;
    int hops = 0;
    double level = 0;

    void carMove() override { ++moves; }
    void setCarEngineVolume(double now) override { level = now; }
    void carTouch() override { ++hops; }
};

class PhysicsCarTest : public DrivingTest {
protected:
    PhysicsCarTest() {
        // Members with initializers are ready before the constructor's body runs, so sounds exists
        // here although it is declared further down.
        ctx.sndMgr = sounds;
        touches().touch.listen(ctx, [this](const TouchEvent& event) {
            passedOn.push_back(event.phase);
            return true;
        });
    }

    /// Of a course car, as a level loads it.
    PhysicsCar& parkCourseCar(std::string_view key) {
        const CarFolder folder = CarFolder::ofCourse(key);
        CarGroup& bricks = save::loadExt(stage(), folder.document());
        ctx.setCarFolder(folder, bricks.data);
        PhysicsCar& car = stage().add<PhysicsCar>(ctx, bricks);
        ctx.car = car;
        car.start([&] {
            car.setCollisionListener();
            // The road's surface lies at kRoadY, so the car starts one body height above it and
            // settles during the wait.
            car.setPosition({0, kRoadY - car.bodyH()});
        });
        sim::waitMs(500);
        return car;
    }

    std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
    /// The touches that the car left to whoever drives.
    std::vector<TouchPhase> passedOn;
};

void tapCar(const PhysicsCar& car) {
    sim::tap(car.getBody().localToContent());
}

double tiltOf(const PhysicsCar& car) {
    // Without the sign, leaning forwards and leaning backwards count alike.
    return std::abs(angleTranslate(car.getBody().rotation()));
}

double riseOver(const PhysicsCar& car, int frames) {
    const double start = car.getBody().y();
    double rise = 0;
    for (int i = 0; i < frames; ++i) {
        sim::runFrames(1);
        // y grows downwards, so a rise is the start minus the present y. The highest value is
        // kept: from 1700 through 1600 to 1650 gives 100, although the car is already falling. A
        // car that only sinks gives 0.
        rise = std::max(rise, start - car.getBody().y());
    }
    return rise;
}

void layOnRoof(PhysicsCar& car) {
    // A copy, because the main body is itself among the bodies moved below, and the others must
    // still turn about its old place.
    const Vec2 pivot = car.getBody().position();
    car.eachSetProperties([&](Body& body) {
        // Reflecting each position through the pivot and turning each body by 180 degrees turns
        // the car as a whole, with its parts still fitting together. With the pivot at (0, 1700),
        // a wheel at (60, 1750) goes to (-60, 1650), and then up by half the body's height like
        // the rest.
        body.object().setPosition(pivot * 2 - body.object().position() - Vec2{0, car.bodyH() / 2});
        body.object().rotate(180);
    });
    sim::waitMs(1000);
}

TEST_F(PhysicsCarTest, ATwoWheelerHasItsWeightAndTopSpeedBothWays) {
    PhysicsCar& car = park();
    EXPECT_NEAR(car.getMass(), 17.16, 0.001);
    EXPECT_FALSE(car.isInTheAir());
    EXPECT_EQ(sounds->moves, 0);

    for (const int direction : {1, -1}) {
        driveFor(car, direction, 3000);
        // Multiplying by the direction makes a leftward -2250 positive, so one range serves both
        // ways.
        EXPECT_NEAR(car.getLinearSpeed().x * direction, 2250, 150);
        // The volume follows the speed, not the direction: 2250 / 1500 gives 1.5.
        EXPECT_NEAR(sounds->level, std::abs(car.getLinearSpeed().x) / 1500, 0.01);
    }
    car.setPower(false);
    sim::waitMs(2000);
    EXPECT_LT(car.getLinearSpeed().length(), 5);
}

TEST_F(PhysicsCarTest, ATapHopsItButNotInTheAirOrOutOfControl) {
    PhysicsCar& car = park();
    sim::down(car.getBody().localToContent());
    // The press has already moved the car by one frame when riseOver() takes its start, so that
    // frame's way is added: a speed of -600 at 60 frames a second would be 10.
    const double firstFrame = -car.getLinearSpeed().y / kFramesPerSecond;
    EXPECT_NEAR(firstFrame + riseOver(car, 20), 190, 10);
    // The finger lifts away from the car, yet the lift is not passed on either, since the car took
    // the press.
    sim::up({});
    EXPECT_TRUE(passedOn.empty());

    ASSERT_TRUE(car.isInTheAir());
    tapCar(car);
    sim::waitMs(1000);
    car.setControllable(false);
    tapCar(car);
    EXPECT_EQ(sounds->hops, 1);
    // Two taps were left to the driver, one in the air and one out of control, each with a press
    // and a lift: 2 * 2 = 4.
    EXPECT_EQ(passedOn.size(), 4u);
}

TEST_F(PhysicsCarTest, AfterAHopADrivingFingerMayLiftOverTheCar) {
    PhysicsCar& car = park();
    tapCar(car);
    sim::waitMs(1500);
    sim::down({900, 500});
    // The press began beside the car, so its lift must reach the driver even over the car. The
    // earlier hop must leave no claim on later touches.
    sim::up(car.getBody().localToContent());
    EXPECT_EQ(passedOn.back(), TouchPhase::Ended);
}

TEST_F(PhysicsCarTest, EveryCourseCarDrivesAndOneTapGetsItOffItsRoof) {
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        SCOPED_TRACE(course.key);
        PhysicsCar& car = parkCourseCar(course.key);
        driveFor(car, 1, 2000);
        EXPECT_NEAR(car.getLinearSpeed().x, 2250, 150);
        EXPECT_LT(tiltOf(car), 10);

        car.resetStatus();
        car.repaired();
        layOnRoof(car);
        // Makes sure that the car still lies on its roof after the wait in layOnRoof(); had it
        // rolled back by itself, the tap would prove nothing.
        ASSERT_GT(tiltOf(car), 80);
        tapCar(car);
        sim::waitMs(2000);
        EXPECT_LT(tiltOf(car), 10);
        car.removeSelf();
    }
}

TEST_F(PhysicsCarTest, ItStopsAtTheMarkOrWhereItIs) {
    struct Case {
        const char* what;
        // The left edge of the mark; without a value there is no mark. The rectangle is placed by
        // its centre and is 100 wide, hence the 50 added below.
        std::optional<double> markEdge;
        double speed, haltsAt, afterMs;
    };
    const Case cases[] = {{"rolling up to it", 300, 2000, 295, 600},
                          {"already past it", -200, 2000, 0, 0},
                          {"without a mark", {}, 2000, 0, 0},
                          {"rolling away", 300, -100, -740, 1500}};
    PhysicsCar& car = park();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Handle<DisplayObject> mark;
        if (each.markEdge) mark = display::newRect(stage(), {*each.markEdge + 50, 0}, {100, 100});
        // Brings the car back to its start, which is why the second case expects 0 and not the 295
        // where the first one ended.
        car.repaired();
        car.setLinearSpeed({each.speed, 0});
        int stops = 0;
        const double start = gameClock().now();
        car.stop(mark, [&] { ++stops; });
        ASSERT_TRUE(sim::waitUntil([&] { return stops > 0; }, 2000));
        EXPECT_NEAR(gameClock().now() - start, each.afterMs, 100);
        EXPECT_NEAR(car.getBody().x(), each.haltsAt, each.speed < 0 ? 100 : 10);
        // Waits on after the first call, so that a second one would be counted.
        sim::waitMs(200);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(PhysicsCarTest, ARunAfterACrashStartsAfreshInANewWorld) {
    PhysicsCar& car = park();
    const Vec2 parked = car.getBody().position();
    // The timers of a parked car, to compare with once the run has been cleared away.
    const int timers = ctx.timerMgr.activeCount();
    int heard = 0;
    car.addCollisionCallBack(ctx, [&](const CollisionEvent&) { ++heard; });
    driveFor(car, 1, 500);
    car.turn();
    sim::runFrames(5);
    EXPECT_GT(heard, 0);
    car.broken();
    // This stop is still under way when the run is cleared, so its callback must not come, not
    // even in the new world.
    car.stop(road, [] { FAIL() << "the stop outlived its run"; });
    EXPECT_EQ(physics().jointCount(), 0);

    car.resetStatus();
    car.removeAllPhysics();
    EXPECT_EQ(ctx.timerMgr.activeCount(), timers);
    physics().stop();
    sim::runFrames(5);
    // Counting restarts after the old world has stopped, so anything heard from here on would be
    // the old callback hearing the new run.
    heard = 0;

    startCarWorld();
    // The road's picture stayed on the stage, but the new world knows no bodies yet; without this
    // one the car would have nothing to stand on.
    physics().addBody(*road, {.type = BodyType::Static});
    car.resetAllPhysics();
    car.resetTouch();
    sim::waitMs(1500);
    EXPECT_EQ(physics().jointCount(), 3);
    EXPECT_NEAR(car.getMass(), 17.16, 0.001);
    EXPECT_LT(distance(car.getBody().position(), parked), 2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(car.isInTheAir());

    driveFor(car, 1, 500);
    // Renewing the physics in the middle of a run must leave the car where it has driven to, not
    // take it back to where it was parked.
    car.resetAllPhysics();
    EXPECT_GT(car.getBody().x(), parked.x + 100);
}

TEST_F(PhysicsCarTest, SpedUpItDrivesItselfFaster) {
    PhysicsCar& car = park();
    car.setDriveDir(1);
    car.speedUp(100);
    car.setControllable(false);
    sim::waitMs(3000);
    // Beyond an ordinary run, whose top speed may be at most 2250 + 150 = 2400 in these tests. The
    // power was never switched on here.
    EXPECT_GT(car.getLinearSpeed().x, 2500);
}

TEST_F(PhysicsCarTest, ThePictureTakesThePiecesPlaceBetweenTheWheels) {
    CarData document = twoWheeler();
    // Moves the last child to the front of the list: the wheel at 646, then the six bricks, then
    // the wheel at 110. One wheel thus lies behind the pieces and one before them.
    std::rotate(document.children.begin(), document.children.end() - 1, document.children.end());
    PhysicsCar& car = build(document);
    const Bounds pieces = car.getBody().contentBounds();
    car.start();

    EXPECT_LT(display::getZIndex(*car.getWheels()[0]), display::getZIndex(car.getBody()));
    EXPECT_GT(display::getZIndex(*car.getWheels()[1]), display::getZIndex(car.getBody()));
    EXPECT_NEAR(car.getBody().contentBounds().xMin, pieces.xMin, 0.01);
    EXPECT_NEAR(car.getHeadPos(), pieces.xMax, 0.01);
}

TEST_F(PhysicsCarTest, OddCarsStayFinite) {
    const auto resized = [](double scale) {
        CarData car = twoWheeler({pieceAt("pasters-new-yanchong-3", {}), pieceAt("pasters-mix-spine-guang2", {})});
        for (CarPiece& piece : car.children) {
            piece.anchor.reset();
            piece.scale = {scale, scale};
        }
        return car;
    };
    const std::pair<const char*, CarData> cars[] = {
        {"nothing", {}},
        {"a sticker", {.children = {pieceAt("pasters-letter-nil-a", {})}}},
        {"a wheel", {.children = {pieceAt("equips-tire-1-3", {})}}},
        {"flattened", resized(0)},
        {"huge", resized(100)},
        {"all wheels", twoWheeler(std::vector(150, pieceAt("equips-tire-1-3", {300, 0})))},
        {"all bricks", twoWheeler(std::vector(700, pieceAt("blocks-block-red-1", {300, 0})))}};
    for (const CarKind kind : {CarKind::Live, CarKind::Older}) {
        for (const auto& [what, document] : cars) {
            SCOPED_TRACE(what);
            PhysicsCar& car = park(document, kind);
            car.turn();
            driveFor(car, 1, 200);
            EXPECT_TRUE(car.getBody().position().isFinite());
            EXPECT_TRUE(std::isfinite(car.getHeadPos()));
            // Whatever the pieces, the car without its wheels must weigh about the same. The older
            // car's 5.9 + 7.66 = 13.56 lies within the 0.15 allowed.
            EXPECT_NEAR(car.getMass() - kWheelMass * static_cast<double>(car.getWheels().size()), 13.5, 0.15);
            EXPECT_LE(car.getWheels().size(), CarParts::kMaxWheels);
            car.removeSelf();
        }
    }
}

TEST_F(PhysicsCarTest, AShownCarMeetsOnlyWhatItsFilterAllows) {
    // The road gets no such filter, so the car falls past it onto this strip. The strip's centre
    // is 500 below kRoadY and it is 100 high, which puts its top at 2250; a wheel's centre rests a
    // radius above that.
    constexpr CollisionFilter kStrip{.categoryBits = 4, .maskBits = 4};
    Rect& strip = display::newRect(stage(), {0, kRoadY + 500}, {10'000, 100});
    physics().addBody(strip, {.type = BodyType::Static, .fixtures = {{.friction = 1, .filter = kStrip}}});
    PhysicsCar& car = build(twoWheeler());
    car.useSimpleBodyShape();
    car.setFilter({.categoryBits = 4, .maskBits = 4, .groupIndex = -1});
    car.start([&] { car.ignoreTouches(); });
    sim::waitMs(2000);

    EXPECT_NEAR(car.getWheels()[0]->y(), strip.contentBounds().yMin, 60);
    tapCar(car);
    EXPECT_EQ(sounds->hops, 0);
}

TEST_F(PhysicsCarTest, TheOlderCarDrivesByTorqueAndHopsLower) {
    PhysicsCar& car = park(twoWheeler(), CarKind::Older);
    // The sum is 17.16, the mass of the live car.
    EXPECT_NEAR(car.getMass(), 5.9 + 7.66 + 2 * 1.8, 0.001);
    car.turn();
    EXPECT_NEAR(riseOver(car, 60), 135, 10);

    driveFor(car, 1, 4000);
    EXPECT_GT(car.getLinearSpeed().x, 1500);
    EXPECT_LT(tiltOf(car), 10);

    car.speedUp(100);
    EXPECT_EQ(car.getMaxSpeed(), 180);
    car.setControllable(false);
    sim::waitMs(4000);
    // Out of control, this car comes nearly to rest even after speeding up, where the live one
    // drives on by itself.
    EXPECT_LT(car.getLinearSpeed().x, 50);
}

}  // namespace
}  // namespace tolvo::car
