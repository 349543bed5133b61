#pragma once

#include <limits>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/display/blend_mode.h"

namespace tolvo {

/// How a particle starts out and changes. Lengths and speeds are multiplied by the emitter's scale. Each
/// "variation" is a random extra from 0 up to that much; each "speed" is a change a second.
struct ParticleType {
    Size size{64, 64};
    Vec2 anchor{0.5, 0.5};
    Color color = kWhite;
    BlendMode blendMode = kBlendNormal;
    /// Milliseconds. A particle goes sooner when it has faded out or shrunk to nothing.
    double lifeTime = 1000;
    bool isRemovedOutsideScreen = false;
    /// It starts anywhere on a disc around the emitter.
    double emissionRadius = 0;

    /// Units a second, along the emitter's direction.
    double velocityStart = 0;
    double velocityVariation = 0;
    /// Added to the velocity each frame. Slowing ends at rest.
    double velocityChange = 0;
    /// The whole width of the fan, in degrees.
    double directionSpread = 0;
    /// Positive falls and negative rises; 1 gains 1,000 units a second each second.
    double weight = 0;

    /// Whether the picture starts turned to the emitter's direction.
    bool takesEmitterRotation = true;
    double rotationVariation = 0;
    double rotationSpeed = 0;

    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleSpeed = 0;
    double scaleMax = std::numeric_limits<double>::infinity();

    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    /// Until the fade-out begins.
    double fadeInSpeed = 0;
    /// Negative.
    double fadeOutSpeed = 0;
    /// Milliseconds.
    double fadeOutDelay = 0;
};

/// Pushes the particles within its radius, hardest at its centre. It lies in the space that they are drawn in.
struct ForceField {
    Vec2 position;
    /// Degrees clockwise from up.
    double direction = 0;
    /// Units a second gained each frame at the centre.
    double strength = 0;
    double radius = 0;
};

}  // namespace tolvo
