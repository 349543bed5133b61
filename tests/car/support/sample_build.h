#pragma once

#include <optional>
#include <string>
#include <vector>

#include "car/catalogue/piece.h"
#include "car/document/save.h"

namespace tolvo::car {

/// A brick as the workshop makes it, with its bottom-left corner in that live cell.
Piece& addBrick(Group& build, const std::string& name, CellId cell);
/// A wheel or a sticker as the workshop makes it.
Piece& addLoosePiece(Group& build, const std::string& name, Vec2 center, double scale);

/// A new group on the stage with two bricks, a chimney and two wheels.
Group& sampleBuild();

/// Saves the build as the workshop does, and gives the name of its folder.
std::optional<std::string> saveBuild(Group& build, OperationRecord* record = nullptr,
                                     const std::optional<std::string>& replaces = {});

/// What tells two builds apart: each piece's name, position and scale, back to front.
std::vector<std::string> looksOf(const Group& build);

}  // namespace tolvo::car
