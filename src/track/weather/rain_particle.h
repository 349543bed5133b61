#pragma once

#include "engine/particles/emitter.h"

namespace tolvo::track {

/// The storm that goes with the rain: mist, splashes on the screen, and lightning with its glow.
class RainParticle : public Group {
public:
    /// Stopped at first.
    RainParticle();

    void setEmitting(bool isOn);
    /// One frame's chance of a bolt, and of a flicker.
    void stepLightning();

private:
    Emitter& addEmitter(EmitterOptions options, Vec2 position, double direction);

    Handle<DisplayObject> glow_;
    Handle<Emitter> bolts_;
    std::vector<Handle<Emitter>> emitters_;
};

}  // namespace tolvo::track
