#pragma once

#include "engine/core/service.h"

namespace tolvo::sim {

/// While there is one, it runs each of the driver's frames in place of a bare step: to draw it or to time it.
class FrameRunner : public Service<FrameRunner> {
public:
    /// Steps the engine once.
    virtual void runFrame() = 0;

protected:
    virtual ~FrameRunner() = default;
};

}  // namespace tolvo::sim
