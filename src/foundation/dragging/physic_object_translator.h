#pragma once

#include <optional>

#include "engine/display/display_object.h"
#include "engine/physics/joints.h"

namespace tolvo {

/// Newtons.
inline constexpr double kDefaultPullForce = 100000;

struct TranslatorOptions {
    double maxForce = kDefaultPullForce;
    /// The point that is held; without one, the object's position.
    std::optional<Vec2> anchor;
};

/// Pulls an object's body about by a touch joint. It does nothing once the body is gone.
class PhysicObjectTranslator : public Owner {
public:
    /// Throws for an object without a body.
    explicit PhysicObjectTranslator(DisplayObject& object, const TranslatorOptions& options = {});
    ~PhysicObjectTranslator() override { removeSelf(); }

    DisplayObject* getObject() const { return object_.get(); }

    /// Lets the body go slack.
    void pause() const { setMaxForce(0); }
    /// Pulls again with the default force, whatever the options said.
    void resume() const { setMaxForce(kDefaultPullForce); }

    /// Pulls towards a point in the space of the object's position, or one that far from the object.
    void pullTo(Vec2 target) const;
    void translate(Vec2 offset) const;

    void removeSelf();

private:
    void onEnd() override { removeSelf(); }
    void setMaxForce(double newtons) const;

    Handle<DisplayObject> object_;
    Handle<TouchJoint> touchJoint_;
};

}  // namespace tolvo
