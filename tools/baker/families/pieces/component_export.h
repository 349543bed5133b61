#pragma once

#include "tools/baker/core/job.h"
#include "tools/baker/pieces/piece.h"

namespace tolvo::baker {

/// Ships a wheel component's parts, and the export that says where they go.
void writeComponentExport(Job& job, const Piece& component);

}  // namespace tolvo::baker
