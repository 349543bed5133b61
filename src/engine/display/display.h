#pragma once

#include "engine/display/capture.h"
#include "engine/display/group.h"
#include "engine/display/line.h"
#include "engine/display/mask.h"
#include "engine/display/mesh.h"
#include "engine/display/picture.h"
#include "engine/display/polygon_shape.h"
#include "engine/display/snapshot.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"

/// Each of these makes an object on top of the children of `parent` (`stage()` for none), at its origin unless a
/// place is given. Those that take a file throw an Error that names a missing or damaged one.
namespace tolvo::display {

Group& newGroup(Group& parent);
Container& newContainer(Group& parent, Size size);

Rect& newRect(Group& parent, Vec2 center, Size size);
RoundedRect& newRoundedRect(Group& parent, Vec2 center, Size size, double cornerRadius);
Circle& newCircle(Group& parent, Vec2 center, double radius);
/// The centre of the box around the points comes to lie on `center`.
PolygonShape& newPolygon(Group& parent, Vec2 center, std::vector<Vec2> points);
Line& newLine(Group& parent, Vec2 from, Vec2 to);
Mesh& newMesh(Group& parent, MeshData data);

/// One unit to a pixel of the file.
Picture& newImage(Group& parent, const FilePath& file);
Picture& newImage(Group& parent, const ImageSheet& sheet, int frame);
Picture& newImageRect(Group& parent, const FilePath& file, Size size);
Picture& newImageRect(Group& parent, const TexturePtr& texture, Size size);
Picture& newImageRect(Group& parent, const ImageSheet& sheet, int frame, Size size);
Sprite& newSprite(Group& parent, const ImageSheet& sheet, std::vector<SpriteSequence> sequences);

Text& newText(Group& parent, TextOptions options);
Text& newText(Group& parent, std::string text, Vec2 center, double fontSize);

Snapshot& newSnapshot(Group& parent, Size size);
std::shared_ptr<CanvasTexture> newCanvasTexture(Size size, CanvasMode mode = CanvasMode::Keep);

}  // namespace tolvo::display
