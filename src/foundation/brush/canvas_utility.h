#pragma once

#include <string>
#include <vector>

#include "engine/display/mesh.h"
#include "foundation/brush/base_brush.h"

/// Lines drawn as meshes of square brush stamps. Each function gives null when there is nothing to stamp. A
/// mesh starts at its parent's origin; at its `vertexOffset` the stamps lie on the points.
namespace tolvo::canvas_utility {

/// Thin, grey and see-through.
BaseBrush defaultDottedLineBrush();

/// A stamp on every point.
Mesh* createMeshFromPoints(Group& parent, const std::vector<Vec2>& points, const BaseBrush& brush);

/// Stamps along the line, at most `step` apart. Throws an Error unless the step is positive.
Mesh* createContourMesh(Group& parent, const std::vector<Vec2>& points, double step,
                        const BaseBrush& brush = defaultDottedLineBrush());

/// The same in dashes of 16 units with gaps as long. The step should divide 32.
Mesh* createDottedMesh(Group& parent, const std::vector<Vec2>& points, double step,
                       const BaseBrush& brush = defaultDottedLineBrush());

/// The same two all round the outline of an image or of a path file (foundation/geometry/outlines.h).
Mesh* createCountourByImage(Group& parent, const std::string& imagePath, double coarseness, double step,
                            const BaseBrush& brush = defaultDottedLineBrush(), double scale = 1);
Mesh* createDottedContourByImage(Group& parent, const std::string& imagePath, double coarseness, double step,
                                 const BaseBrush& brush = defaultDottedLineBrush(), double scale = 1);
Mesh* createContourByPSD(Group& parent, const std::string& pathFile, double step,
                         const BaseBrush& brush = defaultDottedLineBrush(), double scale = 1);
Mesh* createDottedContourByPSD(Group& parent, const std::string& pathFile, double step,
                               const BaseBrush& brush = defaultDottedLineBrush(), double scale = 1);

}  // namespace tolvo::canvas_utility
