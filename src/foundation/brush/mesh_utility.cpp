/*
 * Fills an outline with one mesh: the polygon is cut into triangles, whose vertices and indices
 * are gathered and moved into the mesh. Both outline loaders end in `create`.
 */
#include "foundation/brush/mesh_utility.h"

#include "engine/display/display.h"
#include "foundation/geometry/outlines.h"

namespace tolvo::mesh_utility {

Mesh& create(Group& parent, const Polygon& polygon) {
    IndexedTriangles triangles;
    for (const Polygon& triangle : polygon.triangulate()) {
        // Triangles that are not legal are left out; if none is legal, the mesh is still made, but
        // empty.
        if (triangle.isLegal()) triangles.add(triangle.vertices());
    }
    return display::newMesh(parent,
                            {.vertices = std::move(triangles.vertices), .indices = std::move(triangles.indices)});
}

Mesh& createByImage(Group& parent, const std::string& imagePath, double coarseness, double scale) {
    return create(parent, Polygon(genOutlineByImage(imagePath, coarseness, scale)));
}

Mesh& createByPSD(Group& parent, const std::string& pathFile, double scale) {
    return create(parent, Polygon(genOutlineByPSD(pathFile, scale)));
}

}  // namespace tolvo::mesh_utility
