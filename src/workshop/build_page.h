#pragma once

#include "engine/display/group.h"

namespace tolvo::workshop {

/// The two ways out of the workshop.
struct Exits {
    Callback go;
    Callback back;
};

/// What fills the workshop screen: free building or a course. It starts as a white sheet with the grid's lines.
class BuildPage : public Group {
public:
    /// Tells the step bar whether the car is complete.
    virtual void setCanGoToNextStep(bool can) = 0;
    /// The palette's box on screen.
    virtual Bounds getBounds() const = 0;

    /// The step bar has come to this step.
    virtual void prepareToBlock() {}
    virtual void prepareToAttach() {}

protected:
    BuildPage();
};

}  // namespace tolvo::workshop
