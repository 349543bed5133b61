/*
 * Checks the numbers behind driving without a stage: how the speed changes from frame to frame,
 * how fast a wheel's rim may go, and how mass is shared among shapes. DriveState is stepped by
 * hand and compared as a list of speeds, where a negative speed goes to the left. Each call steps
 * the same drive further, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "car/physics/car_shapes.h"
#include "car/physics/drive_state.h"
#include "car/physics/live_model.h"

namespace tolvo::car {
namespace {

std::vector<double> speedsOver(DriveState& drive, int frames) {
    std::vector<double> speeds;
    for (int i = 0; i < frames; ++i) {
        drive.step();
        speeds.push_back(drive.speed());
    }
    return speeds;
}

DriveState flatOutToTheRight() {
    DriveState drive;
    drive.setPower(true);
    drive.setDirection(1);
    // At 10 a frame the top speed of 160 takes 16 frames, so 20 are enough.
    speedsOver(drive, 20);
    return drive;
}

TEST(DriveState, ClimbsToItsTopSpeedAndFasterWhenSpedUp) {
    DriveState drive;
    drive.setPower(true);
    EXPECT_EQ(speedsOver(drive, 3), (std::vector<double>{-10, -20, -30}));
    EXPECT_EQ(speedsOver(drive, 20).back(), -160);

    drive.speedUp(150, liveModel().tuning.boost);
    EXPECT_EQ(speedsOver(drive, 3), (std::vector<double>{-200, -220, -220}));
    drive.speedUp(0, liveModel().tuning.boost);
    drive.setPower(false);
    // The higher limit ends at once, from -220 to -160, and only then does the drive slow by 10 a
    // frame.
    EXPECT_EQ(speedsOver(drive, 2), (std::vector<double>{-160, -150}));

    drive.speedUp(-400, liveModel().tuning.boost);
    EXPECT_GT(drive.maxSpeed(), 0);
}

TEST(DriveState, BrakesBeforeItReverses) {
    DriveState held = flatOutToTheRight();
    held.setDirection(-1);
    EXPECT_EQ(speedsOver(held, 8).back(), 80);
    // A copy at speed 80, so that both ways of going on start from the same state.
    DriveState released = held;

    EXPECT_EQ(speedsOver(held, 10), (std::vector<double>{70, 60, 50, 40, 30, 20, 10, 0, -10, -20}));
    released.setPower(false);
    // With the power off the speed takes the sign of the new direction, -70 after 80, and fades to
    // 0 without passing it.
    EXPECT_EQ(speedsOver(released, 8), (std::vector<double>{-70, -60, -50, -40, -30, -20, -10, 0}));
}

TEST(WheelLimits, FollowTheRadius) {
    // The limit does not simply rise as wheels get smaller: it drops between 35 and 30. Sped up it
    // is 29 / 24 of the normal one, as in 2112 / 24 * 29 = 2552, except at 15, where 2900 is held
    // to 2813.
    const double rows[][3] = {{50, 2112, 2552},   {45, 2160, 2610}, {35, 2400, 2900},
                              {30, 2220, 2682.5}, {20, 2328, 2813}, {15, 2400, 2813}};
    for (const auto& [radius, normal, spedUp] : rows) {
        EXPECT_DOUBLE_EQ(rimSpeedLimit(radius, false), normal) << radius;
        EXPECT_DOUBLE_EQ(rimSpeedLimit(radius, true), spedUp) << radius;
    }
}

TEST(CarShapes, ShapesWithoutAreaGetNoShareOfTheMass) {
    Shapes flat;
    addBox(flat, {0, 0, 60, 0}, {}, {});
    addBox(flat, {0, 0, 60, 60}, Matrix::placing({}, 0, {0, 0}), {});
    EXPECT_TRUE(withMass(flat, 2).empty());

    addBox(flat, {0, 0, 60, 30}, {}, {});
    const Shapes kept = withMass(flat, 2);
    ASSERT_EQ(kept.size(), 1u);
    // Only the last box has an area. Lengths count in units of 60, so it is 1 * 0.5, and a mass of
    // 2 gives 2 / 0.5 = 4.
    EXPECT_DOUBLE_EQ(kept[0].density, 4);
}

}  // namespace
}  // namespace tolvo::car
