/*
 * Combines three particle emitters with a full-screen glow to make a storm. The constructor sets
 * up the emitters by kind, setEmitting switches them all together, and stepLightning, called once
 * a frame, rolls the dice for bolts and flickers and lets the glow die down. Bolts and flickers
 * share the one glow layer.
 */
#include "track/weather/rain_particle.h"

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "track/weather/particle_image.h"
#include "track/weather/weather.h"

namespace tolvo::track {
namespace {

// Twenty degrees short of straight down, leaning to the right.
constexpr double kWindDirection = 160;
constexpr double kDown = 180;

/// One frame in this many.
constexpr int kBoltOdds = 500;
constexpr int kFlickerOdds = 60;
constexpr double kLowestBoltTop = 30;
constexpr double kLargestBoltScale = 1.5;
constexpr double kBoltGlow = 0.3;
constexpr double kBrightestFlicker = 0.75;
// Taken off each frame: a bolt's glow of 0.3 is gone after ten frames, and the brightest flicker
// of 0.75 after twenty-five.
constexpr double kGlowFade = 0.03;

// The emission radius is half the screen's width, so from the centre the mist spans the whole
// width.
EmitterOptions mist() {
    return {.images = {particleImage("smoke3")},
            .type = {.size = {128, 72},
                     .color = {0.78, 0.78, 1},
                     .blendMode = kBlendScreen,
                     .lifeTime = 7000,
                     .emissionRadius = screen().W / 2,
                     .velocityStart = 20,
                     .velocityVariation = 40,
                     .rotationVariation = 360,
                     .rotationSpeed = 10,
                     .scaleStart = 0.5,
                     .scaleVariation = 0.25,
                     .scaleSpeed = 0.25,
                     .alphaStart = 0,
                     .alphaVariation = 0.15,
                     .fadeInSpeed = 0.035,
                     .fadeOutSpeed = -0.15,
                     .fadeOutDelay = 5000},
            .rate = 3,
            .fields = {{.position = {screen().W, screen().H}, .direction = 90, .strength = 7, .radius = 300}}};
}

// The pictures are anchored at the middle of their top edge, so a bolt hangs from the emitter's
// position. The starting scale here is just the first value, as stepLightning picks a new one for
// each bolt.
EmitterOptions bolts() {
    return {.images = {particleImage("lightning3"), particleImage("lightning1"), particleImage("lightning2")},
            .type = {.size = {64, 128},
                     .anchor = {0.5, 0},
                     .color = {0.86, 0.86, 1},
                     .blendMode = kBlendAdd,
                     .lifeTime = 3000,
                     .directionSpread = 45,
                     .takesEmitterRotation = false,
                     .scaleStart = kLargestBoltScale,
                     .scaleSpeed = 0.5,
                     .alphaStart = 0.5,
                     .alphaVariation = 0.25,
                     .fadeInSpeed = 6,
                     .fadeOutSpeed = -1.25},
            .rate = 1,
            .duration = 1000};
}

// The splashes start tiny, at 0.01 plus a variation, and grow fast; scaleMax stops them at 1.75,
// or they would go on swelling.
EmitterOptions screenDrops() {
    return {.images = {particleImage("drops1"), particleImage("drops2"), particleImage("drops3")},
            .type = {.lifeTime = 3000,
                     .isRemovedOutsideScreen = true,
                     .emissionRadius = 450,
                     .velocityStart = 5,
                     .velocityVariation = 45,
                     .rotationVariation = 360,
                     .scaleStart = 0.01,
                     .scaleVariation = 0.1,
                     .scaleSpeed = 10,
                     .scaleMax = 1.75,
                     .alphaStart = 0.3,
                     .alphaVariation = 0.2,
                     .fadeOutSpeed = -1,
                     .fadeOutDelay = 2500},
            .rate = 1};
}

// True for one of `odds` equally likely numbers, so odds of 1 always succeed. The rolls are
// independent: two bolts may come close together, or none for a long time.
bool happens(int odds) {
    return rng().integer(1, odds) == 1;
}

}  // namespace

RainParticle::RainParticle() {
    // Made before the emitter groups, so the glow lies beneath the particles.
    glow_ = display::newImageRect(*this, particleImage("flash2"), screen().size());
    glow_->setPosition(screen().center());
    // Invisible until stepLightning raises it.
    glow_->setAlpha(0);
    glow_->blendMode = kBlendAdd;

    addEmitter(Source::Mist, mist(), screen().center(), kWindDirection);
    addEmitter(Source::Bolts, bolts(), {screen().CX, screen().H / 10}, kDown);
    addEmitter(Source::ScreenDrops, screenDrops(), screen().center(), kWindDirection);
}

void RainParticle::addEmitter(Source source, EmitterOptions options, Vec2 position, double direction) {
    // Each kind has a group to itself, so that its particles are drawn together.
    emitters_[source] = display::newGroup(*this).add<Emitter>(std::move(options));
    // The emitter must be in the map by now, since both setters look it up with at(), which throws
    // for a missing key.
    setEmitterPosition(source, position);
    setDirection(source, direction);
}

void RainParticle::setEmitting(bool isOn) {
    for (const auto& [source, emitter] : emitters_) {
        if (isOn) {
            emitter->start();
        } else {
            emitter->stop();
        }
    }
}

void RainParticle::stepLightning() {
    if (happens(kBoltOdds)) {
        // A bolt starts anywhere across the width, but within 30 units of the top.
        setEmitterPosition(Source::Bolts, {randomWhole(1, screen().W), randomWhole(0, kLowestBoltTop)});
        Emitter& lightning = *emitters_.at(Source::Bolts);
        // Set before the burst, so that the new bolt gets this size, from 1 to 1.5.
        lightning.type.scaleStart = rng().between(1, kLargestBoltScale);
        lightning.burst();
        glow_->setAlpha(kBoltGlow);
    }
    // Rolled apart from the bolt, and it replaces the glow instead of adding to it. When both come
    // in one frame, the flicker's value wins, even if it is dimmer than the bolt's.
    if (happens(kFlickerOdds)) glow_->setAlpha(rng().between(0, kBrightestFlicker));
    // It fades out in full, so that no whole-screen layer is blended between flashes.
    glow_->setAlpha(glow_->alpha() - kGlowFade);
}

}  // namespace tolvo::track
