#pragma once

#include "tools/baker/core/baker.h"
#include "tools/baker/pieces/piece.h"

namespace tolvo::baker {

/// Adds the jobs for each palette's sprite sheets and layout.
void addPalettes(Baker& baker, const std::vector<Piece>& pieces);

}  // namespace tolvo::baker
