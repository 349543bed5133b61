#pragma once

#include "engine/display/group.h"

namespace tolvo {

/// Base of a compound display object that has something to release when it goes.
class Node : public Group {
protected:
    /// Runs once, when the node or an ancestor is removed: after the removal hooks, with its children still there.
    virtual void onRemove() {}

private:
    void onEnd() final { onRemove(); }
};

}  // namespace tolvo
