#pragma once

#include <vector>

#include "engine/display/shape.h"

namespace tolvo {

struct MeshData {
    std::vector<Vec2> vertices;
    /// Three for each triangle, from 0; when empty, the vertices are taken three at a time.
    std::vector<int> indices;
    /// One for each vertex; when empty, the fill is stretched over the box.
    std::vector<Vec2> uvs;

    /// The size that the whole fill would have where it is stretched most, in the measure of the vertices.
    Size fillSize() const;
};

/// Triangles, without a stroke. Like any shape it is placed by its box, which is the one around the vertices that
/// it was made with.
class Mesh : public Shape {
public:
    /// Throws when there are no vertices, or the lists do not agree.
    explicit Mesh(MeshData data);

    /// The position at which a centred mesh has its vertices where they were given.
    Vec2 vertexOffset() const { return box_.center(); }

    const MeshData& data() const { return data_; }
    int numVertices() const { return static_cast<int>(data_.vertices.size()); }
    /// Measured as the vertices were given. Moving one leaves the others where they are on screen.
    Vec2 vertex(int index) const { return data_.vertices[checked(index)]; }
    void setVertex(int index, Vec2 place) { data_.vertices[checked(index)] = place; }

    Bounds localBounds() const override;
    void draw(Painter& painter) const override;

private:
    std::size_t checked(int index) const;

    MeshData data_;
    Bounds box_;
};

}  // namespace tolvo
