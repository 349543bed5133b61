#pragma once

#include <map>

#include "foundation/dragging/dragger.h"
#include "foundation/dragging/physic_object_translator.h"

namespace tolvo {

/// Pulls the bodies of its objects towards every finger that went down on them.
class PhysicMTouchDragger : public Dragger {
public:
    /// `force` is the most that each finger pulls with, in newtons.
    explicit PhysicMTouchDragger(double force = kDefaultPullForce) : force_(force) {}

    /// Ends every finger's drag as Cancelled.
    void cancel();

    /// Cancels every finger first, on whichever object.
    void removeObject(DisplayObject& object) override;
    /// Also lets go of the bodies and stops the dragger for good.
    void removeListener(Connection listener) override;
    void removeSelf() override;

private:
    Owned<MToucher> newTracker(DisplayObject& object, TouchListener listener) const override;
    void touch(const TouchEvent& event) override;
    void beginPull(const TouchEvent& event);

    double force_;
    bool isStopped_ = false;
    std::map<TouchId, Owned<PhysicObjectTranslator>> pulls_;
};

}  // namespace tolvo
