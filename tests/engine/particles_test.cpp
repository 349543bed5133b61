/*
 * Runs emitters for counted frames, 60 to the second, and compares their particles with values
 * worked out by hand. The emitters share one small picture and put their particles into one layer,
 * apart from their own parent, so the layer's children are the particles in order of birth.
 */
#include "engine/files/files.h"
#include "engine/particles/emitter.h"
#include "engine/texture/png.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

using sim::runFrames;

class ParticlesTest : public EngineTest {
protected:
    ParticlesTest() { EXPECT_TRUE(files().write(dot, encodePng(Bitmap(4, 4, {255, 255, 255, 255})))); }

    Emitter& newEmitter(EmitterOptions options, Group& parent = stage()) {
        options.images = {dot};
        options.layer = layer;
        return parent.add<Emitter>(std::move(options));
    }

    const FilePath dot{"dot.png", BaseDir::Documents};
    Group& layer = stage().add<Group>();
};

TEST_F(ParticlesTest, RatesMayBeFractionalAndChange) {
    Emitter& emitter = newEmitter({.type = {.lifeTime = 1e6}, .rate = 2.5});
    runFrames(60);
    EXPECT_EQ(layer.numChildren(), 0) << "it starts stopped";
    emitter.start();
    runFrames(120);
    EXPECT_EQ(layer.numChildren(), 5);
    for (int frame = 0; frame < 60; ++frame) {
        // The 30 frames at 200 a second make 100 more, 3.33 a frame, so the fraction must be
        // carried across the frames with a rate of 0.
        emitter.rate = frame % 2 == 0 ? 0 : 200;
        runFrames(1);
    }
    EXPECT_EQ(layer.numChildren(), 105);

    // The rate ends after 1000 ms with 1 particle though 3 seconds pass; burst() still adds the
    // second.
    Emitter& timed = newEmitter({.type = {.lifeTime = 1e6}, .rate = 1, .duration = 1000});
    timed.start();
    runFrames(180);
    timed.burst();
    EXPECT_EQ(timed.particleCount(), 2);
}

TEST_F(ParticlesTest, ParticlesTakeTheEmittersScaleAndDirectionAndStayBehind) {
    layer.setPosition({1000, 0});
    Group& car = stage().add<Group>();
    car.setScale({-0.5, 0.5});
    // The emitter sits at {-100, 100} on the screen. Speed 600 at scale 0.5 covers 300 in a
    // second, to {-400, 100}; moving the car afterwards changes nothing, and scale 3 becomes 1.5.
    Emitter& emitter = newEmitter({.type = {.lifeTime = 2000, .velocityStart = 600, .scaleStart = 3}}, car);
    emitter.setPosition({200, 200});
    emitter.setRotation(90);
    emitter.burst();
    car.translate({5000, 0});
    runFrames(60);
    EXPECT_NEAR(distance(layer.child(0).localToContent(), {-100 - 300, 100}), 0, 1e-6) << "mirrored, it shoots left";
    EXPECT_NEAR(layer.child(0).xScale(), 1.5, 1e-9);
}

TEST_F(ParticlesTest, WeightFieldsAndDragBendThePath) {
    newEmitter({.type = {.weight = 0.3}}).burst();
    newEmitter({.type = {.velocityStart = 60, .velocityChange = -3}}).burst();
    newEmitter({.fields = {{{0, 100}, 90, 7, 300}, {{0, 400}, 180, 7, 300}}}).burst();
    runFrames(30);
    EXPECT_NEAR(layer.child(0).y(), 300 * 0.5 * 0.5 / 2, 2);
    // Losing 3 a frame, the speed runs 57, 54 and so on down to 0 after 20 frames: 570 / 60 = 9.5
    // upwards.
    EXPECT_NEAR(layer.child(1).y(), -9.5, 1e-6) << "slowing ends at rest";
    EXPECT_GT(layer.child(2).x(), 30);
    EXPECT_NEAR(layer.child(2).y(), 0, 1e-6) << "the second field is out of reach";
}

TEST_F(ParticlesTest, AParticleGrowsFadesAndGoes) {
    Emitter& puff = newEmitter({.type = {.lifeTime = 9000,
                                         .scaleSpeed = 4,
                                         .scaleMax = 2,
                                         .alphaStart = 0,
                                         .alphaMax = 0.6,
                                         .fadeInSpeed = 3,
                                         .fadeOutSpeed = -1,
                                         .fadeOutDelay = 500}});
    puff.burst();
    runFrames(45);
    EXPECT_EQ(layer.child(0).xScale(), 2);
    // Alpha reaches its cap of 0.6 in 0.2 s, holds until 0.5 s and then loses 1 a second: 0.6 -
    // 0.25 = 0.35 after 45 frames.
    EXPECT_NEAR(layer.child(0).alpha(), 0.35, 1e-6);
    runFrames(23);
    EXPECT_EQ(layer.numChildren(), 0);

    // Each kind ends between frames 25 and 30: by age at 30, by shrinking to nothing after 1 / 2.1
    // s or about 29 frames, or by leaving the screen.
    for (const ParticleType& type : {ParticleType{.lifeTime = 500}, ParticleType{.scaleSpeed = -2.1},
                                     ParticleType{.isRemovedOutsideScreen = true, .velocityStart = 70}}) {
        newEmitter({.type = type}).burst();
        runFrames(25);
        EXPECT_EQ(layer.numChildren(), 1);
        runFrames(5);
        EXPECT_EQ(layer.numChildren(), 0);
    }
}

TEST_F(ParticlesTest, AnEmitterTakesOnlyItsOwnParticlesAlongAndOutlivesItsLayer) {
    Emitter &first = newEmitter({}), &second = newEmitter({.rate = 60});
    first.burst(3);
    second.burst(2);
    first.removeSelf();
    EXPECT_EQ(layer.numChildren(), 2);

    // The layer takes its 2 particles along. The 4 new ones go to the stage, so with the emitter
    // itself 5 children leave it.
    layer.removeSelf();
    second.start();
    runFrames(4);
    EXPECT_EQ(second.particleCount(), 4);
    const int withParticles = stage().numChildren();
    second.removeSelf();
    EXPECT_EQ(stage().numChildren(), withParticles - 5);
}

}  // namespace
}  // namespace tolvo
