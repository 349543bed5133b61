/*
 * Launches pictures from an emitter and carries each one along until it ends. On every enterFrame
 * the clock runs `step`, which first moves and prunes the living particles and then makes those
 * that the rate has earned. A direct `burst` shares the cap on their number but leaves `owed_`
 * alone. Positions and velocities are kept in the layer's space, with the emitter's scale at birth
 * held in `unit`.
 */
#include "engine/particles/emitter.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/display/picture.h"
#include "engine/time/clock.h"

namespace tolvo {
namespace {

constexpr Vec2 kUp{0, -1};
/// Units a second gained each second by a particle of weight 1.
constexpr double kGravity = 1000;
/// However high the rate, one emitter cannot eat the frame.
constexpr int kMaxParticles = 1000;
/// Allows for the rounding in a sum of sixtieths.
constexpr double kRounding = 1e-9;

double varied(double least, double variation) {
    return least + rng().unit() * variation;
}

// The square root spreads the points evenly by area. A draw of 0.25 lands at half the radius, so a
// quarter of the points fall in the inner half, which is a quarter of the disc.
Vec2 pointOnDisc(double radius) {
    const double fromCenter = radius * std::sqrt(rng().unit());
    return rotated(kUp, varied(0, 360)) * fromCenter;
}

}  // namespace

Emitter::Emitter(EmitterOptions options)
    : type(options.type),
      rate(options.rate),
      layer(options.layer),
      duration_(options.duration),
      fields_(std::move(options.fields)) {
    require(!options.images.empty(), "an emitter needs a picture");
    for (const FilePath& image : options.images) textures_.push_back(loadTexture(image));
    gameClock().enterFrame.listen(*this, [this] { step(); });
}

void Emitter::start() {
    if (std::exchange(isEmitting_, true)) return;
    startedAt_ = gameClock().now();
    owed_ = 0;
}

void Emitter::burst(int count) {
    Group* into = layer ? layer.get() : parent();
    if (!into || isRemoved()) return;
    for (int i = 0; i < count && particleCount() < kMaxParticles; ++i) spawn(*into);
}

void Emitter::beforeRemove() {
    // The list is emptied before the removals, so anything they set off finds no particles here.
    for (const Particle& particle : std::exchange(particles_, {})) removeObject(particle.picture);
}

void Emitter::step() {
    for (Particle& particle : particles_) {
        // A picture removed elsewhere has left an empty handle, so it is skipped here and dropped
        // below.
        if (particle.picture && !move(particle)) particle.picture->removeSelf();
    }
    std::erase_if(particles_, [](const Particle& particle) { return !particle.picture; });
    if (isEmitting_) emitDue();
}

void Emitter::emitDue() {
    // At a rate of 90, a frame earns 1.5: one particle now with 0.5 kept, then two in the next
    // frame.
    if (rate > 0) owed_ = std::min<double>(owed_ + rate * kFrameSeconds, kMaxParticles);
    const int due = static_cast<int>(owed_ + kRounding);
    owed_ -= due;
    // `owed_` is already paid, so particles that the cap refuses are lost, not postponed.
    burst(due);
    if (duration_ && gameClock().hasReached(startedAt_ + *duration_)) stop();
}

void Emitter::spawn(Group& into) {
    const Matrix toLayer = into.worldTransform().inverse() * worldTransform();
    // Subtracting the mapped origin cancels the translation. What is left gives the direction by
    // its angle and the scale by its length.
    const Vec2 up = toLayer.apply(kUp) - toLayer.apply(Vec2{});
    const double direction = toDegrees(std::atan2(up.x, -up.y));

    const TexturePtr& texture = textures_[rng().integer(0, static_cast<int>(textures_.size()) - 1)];
    Picture& picture = into.add<Picture>(texture, type.size);
    Particle particle{.picture = picture, .unit = up.length(), .scale = varied(type.scaleStart, type.scaleVariation)};
    const double heading = varied(direction - type.directionSpread / 2, type.directionSpread);
    particle.velocity = rotated(kUp, heading) * varied(type.velocityStart, type.velocityVariation) * particle.unit;

    picture.fillColor = type.color;
    picture.blendMode = type.blendMode;
    picture.setAnchor(type.anchor);
    picture.setPosition(toLayer.apply(pointOnDisc(type.emissionRadius)));
    picture.setRotation(varied(type.takesEmitterRotation ? direction : 0, type.rotationVariation));
    picture.setScale(particle.scale * particle.unit);
    picture.setAlpha(std::min(varied(type.alphaStart, type.alphaVariation), type.alphaMax));
    particles_.push_back(std::move(particle));
}

bool Emitter::move(Particle& particle) const {
    DisplayObject& picture = *particle.picture;
    // Judged before the age grows, so a delay of 0 fades from the first move.
    const bool isFadingOut = type.fadeOutSpeed < 0 && particle.age + kRounding >= type.fadeOutDelay;
    particle.age += kFrameMs;
    accelerate(particle);
    particle.scale = std::min(particle.scale + type.scaleSpeed * kFrameSeconds, type.scaleMax);

    picture.translate(particle.velocity * kFrameSeconds);
    picture.rotate(type.rotationSpeed * kFrameSeconds);
    picture.setScale(particle.scale * particle.unit);
    const double fade = isFadingOut ? type.fadeOutSpeed : type.fadeInSpeed;
    picture.setAlpha(std::min(picture.alpha() + fade * kFrameSeconds, type.alphaMax));

    if (particle.age + kRounding >= type.lifeTime || particle.scale <= 0) return false;
    // Only a fade-out ends at alpha 0; a particle that starts there to fade in must live.
    if (isFadingOut && picture.alpha() == 0) return false;
    return !type.isRemovedOutsideScreen || picture.contentBounds().intersects(device().info().visibleArea());
}

void Emitter::accelerate(Particle& particle) const {
    if (const double speed = particle.velocity.length(); speed > 0) {
        // Changes the speed and keeps the heading: with a change of -30, 100 becomes 70 and 20
        // becomes 0. At rest there is no heading, so the particle is left alone.
        particle.velocity *= std::max(0.0, speed + type.velocityChange * particle.unit) / speed;
    }
    particle.velocity.y += type.weight * kGravity * particle.unit * kFrameSeconds;
    for (const ForceField& field : fields_) {
        const double away = distance(particle.picture->position(), field.position);
        if (away >= field.radius) continue;
        // With strength 10 and radius 100, a particle 25 away gains 7.5. A radius of 0 never gets
        // as far as this division.
        particle.velocity += rotated(kUp, field.direction) * (field.strength * (1 - away / field.radius));
    }
}

}  // namespace tolvo
