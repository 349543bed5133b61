#pragma once

#include <string>

#include "engine/display/mesh.h"
#include "foundation/geometry/polygon.h"

/// Outlines filled with a mesh, at the parent's origin. Each function throws an Error for an outline that cannot
/// be cut into triangles.
namespace tolvo::mesh_utility {

Mesh& create(Group& parent, const Polygon& polygon);
Mesh& createByImage(Group& parent, const std::string& imagePath, double coarseness = 2, double scale = 1);
Mesh& createByPSD(Group& parent, const std::string& pathFile, double scale = 1);

}  // namespace tolvo::mesh_utility
