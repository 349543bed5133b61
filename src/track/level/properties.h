#pragma once

#include "level_doc/format/node_info.h"

namespace tolvo::track {

/// The scripts that a piece runs: its name's defaults, each replaced by the level's own or, by an empty one, removed.
level_doc::ActionScript scriptsFor(std::string_view pieceName, const level_doc::ActionScript& own = {});

}  // namespace tolvo::track
