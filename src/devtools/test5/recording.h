#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace tolvo::devtools {

class MyCutObject;

/// What the outline recorder and its pieces share: the piece being recorded and the dots recorded so far.
struct Recording {
    /// The latest piece to start; empty once cutting is over.
    Handle<MyCutObject> current;
    /// Dot ids in the order they were first recorded.
    std::vector<int> saveTable;
    /// Set by a save, cleared by each cut-off.
    bool hasRecorded = false;
    /// The next save writes the dots in the opposite order.
    bool reverse = false;

    /// A dot recorded again keeps its first place.
    void record(int dotId);
    void clearPiece();
};

}  // namespace tolvo::devtools
