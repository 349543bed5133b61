#pragma once

#include "engine/display/group.h"

namespace tolvo::track {

/// A jet of water from this group's origin. It plays only while `source` is on screen.
class Fountain : public Group {
public:
    explicit Fountain(DisplayObject& source);

    bool stopped = true;
};

}  // namespace tolvo::track
