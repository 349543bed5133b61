#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/physics/physics.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {

/// A running world at the scale and gravity of the track.
class PhysicsTest : public EngineTest {
protected:
    static constexpr double kScale = 60;
    static constexpr double kGravity = 784.0 / 15;

    PhysicsTest() {
        physics().setScale(kScale);
        physics().setGravity({0, kGravity});
        physics().start();
    }

    static Body& addBox(Vec2 center, Size size, const BodyOptions& options = {}, Group& parent = stage()) {
        Rect& box = parent.add<Rect>(size);
        box.setPosition(center);
        return physics().addBody(box, options);
    }

    /// A floor whose top is at y = 0.
    static Body& addFloor(double width = 4000) {
        return addBox({0, 50}, {width, 100}, {BodyType::Static, {{.friction = 1, .bounce = 0}}});
    }
};

}  // namespace tolvo
