/*
 * Builds a stack's picture and a particle emitter at its mouth, then ties the emitter to the
 * child's car. The constructor copies the style's two rates before it calls followCar, which needs
 * them and the finished emitter. From then on the game clock calls followCar on each frame to
 * choose the smoke's layer and rate. Starting and stopping go straight to the emitter and leave
 * the rate alone.
 */
#include "car/equipment/chimney.h"

#include "car/physics/physics_car.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"

namespace tolvo::car {
namespace {

struct ChimneyStyle {
    /// Degrees clockwise from up.
    double direction = 0;
    /// The way from the mouth to the picture's centre, along and across that direction.
    Vec2 pictureOffset;
    std::vector<std::string_view> particles;
    ParticleType type;
    /// Otherwise they are the same size on any car.
    bool scalesParticles = false;
    double fullRate = 0;
    double idleRate = 0;
};

ParticleType puff(double velocity, double spread, double scaleMax, double fadeOutDelay) {
    return {.size = {128, 128},
            .lifeTime = 1500,
            .velocityStart = velocity,
            .velocityChange = -3,
            .directionSpread = spread,
            .takesEmitterRotation = false,
            .rotationVariation = 360,
            .scaleStart = 0.2,
            .scaleSpeed = 1.2,
            .scaleMax = scaleMax,
            .alphaStart = 0.5,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -2,
            .fadeOutDelay = fadeOutDelay};
}

// Built on puff, so a change there to the size or the fades reaches the bubbles too. These start
// large and shrink, where smoke starts small and grows.
ParticleType bubble() {
    ParticleType type = puff(1200, 100, ParticleType{}.scaleMax, 200);
    type.lifeTime = 3000;
    type.scaleStart = 2;
    type.scaleSpeed = -1.5;
    type.alphaStart = 0.7;
    return type;
}

ChimneyStyle styleOf(EquipKind kind) {
    switch (kind) {
        case EquipKind::Stack1:
            return {.pictureOffset = {0, 240}, .particles = {"yan-1"}, .type = puff(600, 0, 1.3, 100), .fullRate = 40};
        case EquipKind::Stack2:
            return {.direction = 20,
                    .pictureOffset = {-80, 140},
                    .particles = {"yan-2"},
                    .type = puff(750, 30, 1, 200),
                    .fullRate = 40};
        case EquipKind::Stack3:
            return {.direction = -71,
                    .pictureOffset = {-100, 250},
                    .particles = {"qipao-1", "qipao-2", "qipao-3", "qipao-4"},
                    .type = bubble(),
                    .scalesParticles = true,
                    .fullRate = 35,
                    .idleRate = 0.5};
        default: throwError("{} is no chimney", nameOf(kind));
    }
}

}  // namespace

Chimney::Chimney(CarContext& ctx, const Piece& piece, EquipKind kind) : ctx_(ctx) {
    const ChimneyStyle style = styleOf(kind);
    fullRate_ = style.fullRate;
    idleRate_ = style.idleRate;
    setPosition(piece.position());

    // A mirrored piece has a negative x scale, which is kept; the height is made positive, so
    // nothing is turned upside down.
    const Vec2 scale{piece.xScale(), std::abs(piece.yScale())};
    Image().newImageRect(*this, config::getBlockPath(piece.name)).setScale(scale * screen().IPAD_PRO);

    EmitterOptions options{.type = style.type, .rate = style.fullRate};
    for (const std::string_view particle : style.particles) {
        options.images.push_back({image(fmt::format("/scene/particle/equips-{}.png", particle))});
    }
    emitter_ = add<Emitter>(std::move(options));
    // The style gives the way from mouth to centre, so it is negated to get from centre to mouth.
    // For Stack1 at scale 1, {0, 240} puts the emitter at (0, -240), above the centre. The signed
    // scale also mirrors this point.
    emitter_->setPosition(Matrix::placing({}, 0, scale).apply(-rotated(style.pictureOffset, style.direction)));
    // Mirroring turns a lean of 20 degrees clockwise into 20 anticlockwise, and the emitter is not
    // itself mirrored.
    emitter_->setRotation(scale.x < 0 ? -style.direction : style.direction);
    if (style.scalesParticles) emitter_->setScale(std::abs(scale.x));

    followCar();
    gameClock().enterFrame.listen(*this, [this] { followCar(); });
}

void Chimney::followCar() {
    if (!ctx_) return;
    emitter_->layer = ctx_->car ? Handle<Group>(ctx_->car) : ctx_->smokeLayer;
    // Without a car the rate stays as last set, at first the full rate from the constructor.
    if (!ctx_->car) return;
    const double speed = std::abs(ctx_->car->getSpeed());
    // The speed has lost its sign, so reversing smokes too. Stack3 gives 20 particles a second at
    // speed 40 and 35 from speed 50; the other stacks give none below 50.
    emitter_->rate = speed < kWorkingSpeed ? speed * idleRate_ : fullRate_;
}

}  // namespace tolvo::car
