#pragma once

#include <map>

#include "engine/particles/emitter.h"

namespace tolvo::track {

/// The storm that goes with the rain: mist, splashes on the screen, and lightning with its glow.
class RainParticle : public Group {
public:
    enum class Source { Mist, Bolts, ScreenDrops };

    /// Stopped at first.
    RainParticle();

    void setEmitting(bool isOn);
    /// In degrees clockwise from up.
    void setDirection(Source source, double rotation) const { emitters_.at(source)->setRotation(rotation); }
    void setEmitterPosition(Source source, Vec2 position) const { emitters_.at(source)->setPosition(position); }
    /// One frame's chance of a bolt, and of a flicker.
    void stepLightning();

private:
    void addEmitter(Source source, EmitterOptions options, Vec2 position, double direction);

    Handle<DisplayObject> glow_;
    std::map<Source, Handle<Emitter>> emitters_;
};

}  // namespace tolvo::track
