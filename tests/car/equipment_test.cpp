/*
 * Puts pieces on a small two-wheeled car, starts it and checks the moving equipment that then
 * stands in their place. Names go through carWith() into a car document, build() or park() makes
 * the car from it, and the tests read the result back from car.equipsMgr.equips. Simulated time
 * passes only while a test waits, so a rate or an animation belongs to the moment of the last
 * wait. The two helpers look inside an equipment: one at its running animation, the other at its
 * smoke.
 */
#include "car/equipment/chimney.h"
#include "figures/game_role.h"
#include "tests/car/support/driving_test.h"

namespace tolvo::car {
namespace {

class EquipmentTest : public DrivingTest {
protected:
    static CarData carWith(const std::vector<std::string>& names) {
        std::vector<CarPiece> pieces;
        for (const std::string& name : names) pieces.push_back(pieceAt(name, {300, -150}));
        return twoWheeler(pieces);
    }
};

std::string animationOf(const Handle<Equipment>& equipment) {
    // With no animation running this gives an empty text, which is how the tests see a light that
    // is off. The reference cast throws for a child of another type, so a wrong index fails the
    // test.
    return dynamic_cast<figures::AnimatedRole&>(equipment->child(0)).spine().getCurrentAnimationName(0).value_or("");
}

const Emitter& emitterOf(const Handle<Equipment>& equipment) {
    return dynamic_cast<Chimney&>(*equipment).emitter();
}

TEST_F(EquipmentTest, EachStandsWhereItsPieceStoodMirroredOrNot) {
    for (const char* name : {"pasters-new-pasters-82", "pasters-character-animal-dog", "pasters-character-spine-girl",
                             "pasters-mix-spine-luoxuanj", "pasters-mix-spine-guang2", "pasters-mix-spine-guang3",
                             "pasters-new-yanchong-1", "pasters-new-yanchong-2", "pasters-new-yanchong-3",
                             "equips-light-green-3", "equips-light-red-2"}) {
        for (const double mirror : {1, -1}) {
            SCOPED_TRACE(name);
            CarData document = carWith({name});
            // The piece is the last child because twoWheeler() appends its extras after the bricks
            // and wheels.
            document.children.back().scale.x *= mirror;
            PhysicsCar& car = build(document);
            const DisplayObject& piece = *car.getBody().children().back();
            // Bounds and mirroring are copied before start(), as the equipment takes the piece's
            // place there.
            const Bounds expected = piece.contentBounds();
            const bool isMirrored = piece.xScale() < 0;
            car.start();

            ASSERT_EQ(car.equipsMgr.equips.size(), 1u);
            const DisplayObject& shown = car.equipsMgr.equips[0]->child(0);
            EXPECT_LT(distance(shown.contentBounds().center(), expected.center()), 1);
            EXPECT_NEAR(shown.contentWidth(), expected.width(), 1);
            // Mirroring makes a negative and leaves d positive; a half turn would make both
            // negative, so the two checks together tell them apart.
            EXPECT_EQ(shown.worldTransform().a < 0, isMirrored);
            EXPECT_GT(shown.worldTransform().d, 0);
            car.removeSelf();
        }
    }
}

TEST_F(EquipmentTest, PipesAndChimneysFollowTheDriveSpeed) {
    PhysicsCar& car = park(carWith({"pasters-mix-spine-guang2", "pasters-new-yanchong-1", "pasters-new-yanchong-3"}));
    const auto& equips = car.equipsMgr.equips;
    EXPECT_FALSE(equips[0]->isPlaying());
    EXPECT_EQ(emitterOf(equips[1]).particleCount(), 0);

    // driveFor() leaves the power on, so the car keeps gaining speed during the wait below, and
    // the second chimney's rate climbs from 15 to 35.
    driveFor(car, -1, 50);
    EXPECT_EQ(emitterOf(equips[1]).rate, 0);
    EXPECT_EQ(emitterOf(equips[2]).rate, 15);
    sim::waitMs(500);
    EXPECT_FALSE(equips[0]->isPlaying());
    EXPECT_EQ(emitterOf(equips[2]).rate, 35);
    // The car runs to the left, so smoke left behind reaches past its right edge, which
    // getHeadPos() gives.
    EXPECT_GT(car.contentBounds().xMax, car.getHeadPos() + 100) << "the smoke stays behind";

    driveFor(car, 1, 400);
    EXPECT_EQ(animationOf(equips[0]), "dianhuo");
    sim::waitMs(1500);
    EXPECT_EQ(animationOf(equips[0]), "fire");
}

TEST_F(EquipmentTest, TheAlarmSwitchesOnlyTheLights) {
    EXPECT_FALSE(park(carWith({"equips-top-light-red"})).equipsMgr.hasAlarm());

    const EquipsManager& manager = park(carWith({"equips-light-red-2", "pasters-character-animal-dog"})).equipsMgr;
    ASSERT_EQ(manager.getAlarm().size(), 1u);
    EXPECT_EQ(manager.getAlarm()[0]->name, "light_red");
    manager.setAlarm(false);
    EXPECT_EQ(animationOf(manager.equips[0]), "");
    EXPECT_EQ(animationOf(manager.equips[1]), "animation");
    manager.setAlarm(true);
    EXPECT_EQ(animationOf(manager.equips[0]), "animation");
}

TEST_F(EquipmentTest, AShownCarSmokesAllTheTimeAndTakesOnlyItsOwnSmokeAlong) {
    ctx.smokeLayer = stage().add<Group>();
    PhysicsCar& staying = build(carWith({"pasters-new-yanchong-1"}));
    PhysicsCar& leaving = build(carWith({"pasters-new-yanchong-2"}));
    staying.start();
    leaving.start();
    sim::waitMs(500);
    const Emitter& emitter = emitterOf(staying.equipsMgr.equips[0]);
    // The layer holds the smoke of both cars, so more children than this emitter's particles means
    // that the other car smokes too.
    EXPECT_GT(ctx.smokeLayer->numChildren(), emitter.particleCount());

    leaving.removeSelf();
    EXPECT_EQ(ctx.smokeLayer->numChildren(), emitter.particleCount());
    sim::waitMs(2000);
    EXPECT_GT(emitter.particleCount(), 0);
}

}  // namespace
}  // namespace tolvo::car
