/*
 * Completes and checks a mesh's lists once, in the constructor, so that later code can follow the
 * indices without checking them. The box of the original vertices is kept and never updated.
 * Drawing and bounds both map the vertices through it, which is why moving one vertex does not
 * shift or rescale the rest.
 */
#include "engine/display/mesh.h"

#include <algorithm>
#include <numeric>

#include "engine/core/polygons.h"
#include "engine/render/painter.h"

namespace tolvo {

Size MeshData::fillSize() const {
    Size size;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto spanned = [&](const std::vector<Vec2>& points) {
            const Vec2 first = points[indices[i + 1]] - points[indices[i]];
            const Vec2 second = points[indices[i + 2]] - points[indices[i]];
            return Matrix{first.x, first.y, second.x, second.y};
        };
        // Takes texture coordinates to vertex units; its columns are the whole fill's width and
        // height as vectors. If an edge 100 long spans 0.5 of u, the fill is 200 wide there.
        const Matrix fromUv = spanned(vertices) * spanned(uvs).inverse();
        size.width = std::max(size.width, Vec2{fromUv.a, fromUv.b}.length());
        size.height = std::max(size.height, Vec2{fromUv.c, fromUv.d}.length());
    }
    return size;
}

// The base takes its size from `data` before the move, and `box_` reads `data_`, so `data_` must
// stay declared before `box_`.
Mesh::Mesh(MeshData data)
    : Shape(boundsOf(data.vertices).size()), data_(std::move(data)), box_(boundsOf(data_.vertices)) {
    require(!data_.vertices.empty(), "a mesh needs vertices");
    if (data_.indices.empty()) {
        data_.indices.resize(data_.vertices.size());
        std::iota(data_.indices.begin(), data_.indices.end(), 0);
    }
    if (data_.uvs.empty()) {
        for (const Vec2 vertex : data_.vertices) data_.uvs.push_back(box_.shareOf(vertex));
    }
    require(data_.indices.size() % 3 == 0, "a mesh needs three indices for each triangle");
    require(data_.uvs.size() == data_.vertices.size(), "a mesh needs one texture coordinate for each vertex");
    // Run for its throw alone: an index out of range ends the construction here.
    for (const int index : data_.indices) checked(index);
}

Bounds Mesh::localBounds() const {
    // Uses the present vertices with the original box, so a vertex moved outside that box enlarges
    // the result.
    return fitting(box_).apply(boundsOf(data_.vertices));
}

void Mesh::draw(Painter& painter) const {
    painter.drawMesh(*this, data_, fitting(box_));
}

std::size_t Mesh::checked(int index) const {
    require(index >= 0 && index < numVertices(), "no vertex {} in a mesh of {}", index, numVertices());
    return index;
}

}  // namespace tolvo
