#pragma once

#include <optional>
#include <vector>

#include "engine/display/group.h"
#include "engine/particles/particle_type.h"
#include "engine/texture/texture.h"

namespace tolvo {

struct EmitterOptions {
    /// Each particle shows one of them, picked at random.
    std::vector<FilePath> images;
    ParticleType type;
    /// Particles a second.
    double rate = 0;
    /// Milliseconds from `start` until it stops by itself; none is for ever.
    std::optional<double> duration;
    /// Where the particles are drawn; while it is empty, beside the emitter.
    Handle<Group> layer;
    std::vector<ForceField> fields;
};

/// A source of particles. It shoots from its origin along its own "up", so rotation 0 is up and 90 is right, and
/// it may hold pictures like any group. Particles take its scale and then stay behind in their layer when it
/// moves on. They move every frame, whether or not it is emitting or visible, and are removed with it.
class Emitter : public Group {
public:
    /// Stopped at first. Throws an Error that names a missing picture.
    explicit Emitter(EmitterOptions options);

    /// May change at any time; how a particle starts out is settled when it is made.
    ParticleType type;
    /// May be fractional, and change every frame.
    double rate;
    Handle<Group> layer;

    /// Does nothing while it is emitting.
    void start();
    void stop() { isEmitting_ = false; }
    bool isEmitting() const { return isEmitting_; }
    /// Makes particles at once, started or not.
    void burst(int count = 1);

    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Handle<DisplayObject> picture;
        Vec2 velocity;
        /// The emitter's scale in the layer when the particle was made.
        double unit = 1;
        double scale = 1;
        double age = 0;  ///< Milliseconds.
    };

    void beforeRemove() override;
    void step();
    void emitDue();
    void spawn(Group& into);
    /// Whether the particle lives on.
    bool move(Particle& particle) const;
    void accelerate(Particle& particle) const;

    std::vector<TexturePtr> textures_;
    std::optional<double> duration_;
    std::vector<ForceField> fields_;
    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    double startedAt_ = 0;
    /// The part of a particle that the rate has earned so far.
    double owed_ = 0;
};

}  // namespace tolvo
