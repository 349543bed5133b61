#pragma once

#include "engine/display/group.h"

namespace tolvo::track {

/// The pieces that the child has placed, and the level's top props: blocks lowest, then props, then top props.
class BuildGroup : public Group {
public:
    /// Takes the piece in, upright, where it is on screen.
    void take(DisplayObject& piece);
};

}  // namespace tolvo::track
